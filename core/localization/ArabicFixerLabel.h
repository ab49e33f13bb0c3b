#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"

#include <vector>

namespace engine {
class Container;
}

namespace core {

class IDebugService;
class ILocalizationController;

// Sits on labels whose authored text is Arabic script, whatever the language: the first time it is
// enabled it sets them right to left and mirrors their alignment to the right. Once per object.
class ArabicFixerLabel : public engine::Component {
public:
    static constexpr std::string_view NoLabels = "ArabicFixerLabel: Labels is null";

    void Inject(engine::Container& container);
    void SetDebugService(IDebugService* debug) { _debug = debug; }
    void SetLabels(const std::vector<engine::Label*>& labels);
    bool AlreadyFixed() const { return _alreadyFixed; }

protected:
    void OnEnable() override;

private:
    IDebugService* _debug = nullptr;
    ILocalizationController* _localizationController = nullptr;
    std::vector<engine::Ref<engine::Label>> _labels;
    bool _alreadyFixed = false;
};

} // namespace core
