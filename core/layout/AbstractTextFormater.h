#pragma once
#include "core/localization/ILocalizationController.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"

#include <string>

namespace core {

// Lays labels out from their measured sizes, so a layout follows its texts into every language. It rebuilds
// when it starts, when asked and after every language change while enabled; each time at the end of the
// frame, once the labels hold their new texts, and raises OnRebuild afterwards. Requests within one frame
// make one rebuild. Enabled again after a language change it missed, it catches up.
class AbstractTextFormater : public engine::Component {
public:
    // Without a localization source it rebuilds only on start and when asked.
    explicit AbstractTextFormater(ILocalizationController* localizationController = nullptr)
        : _localizationController(localizationController) {}

    engine::Event<> OnRebuild;

    // Nothing while the formatter is inactive: it rebuilds when it starts again.
    void StartRebuild();
    virtual void Rebuild() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Task RebuildAtEndOfFrame();

    ILocalizationController* _localizationController;
    engine::Subscription _languageChange;
    std::string _laidOutLanguage;
    bool _rebuildPending = false;
    bool _missedRebuild = false;
    bool _started = false;
};

} // namespace core
