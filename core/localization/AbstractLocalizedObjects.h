#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

#include <string>

namespace engine {
class Container;
}

namespace core {

class ILocalizationController;

// A scene component that follows the language: refreshed when it is enabled and on every language change
// while it is enabled (a disabled one catches up when it is next enabled).
class AbstractLocalizedObjects : public engine::Component {
public:
    // Given while enabled, it starts following at once.
    virtual void Inject(engine::Container& container);
    void SetLocalizationController(ILocalizationController* controller);

    virtual void Refresh(const std::string& languageCode) = 0;
    // Refresh with the current language, when it follows one (enabled, with a controller).
    void RefreshNow();

protected:
    void OnEnable() override;
    void OnDisable() override;

    ILocalizationController* _localizationController = nullptr;

private:
    engine::Subscription _change;
};

} // namespace core
