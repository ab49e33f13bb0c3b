/*
 * Declares a button tied to one language code, whose look depends on comparing that code with the
 * controller's current one. The controller arrives through Inject or its setter, and the colours,
 * sprite and object lists can be set separately. These setters store values without repainting, so
 * set them before the button is enabled.
 */
#pragma once
#include "core/sprites/UniversalSprite.h"
#include "core/ui/AbstractButton.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"

#include <string>
#include <vector>

namespace core {

class ILocalizationController;

// A language's button in the language list: it shows whether its language is the current one, and a
// click on another language than the current one switches to it for good.
class LocalizationChangerButton : public AbstractButton {
public:
    // Channels are byte values scaled to 0..1, so 143 / 255 gives about 0.56.
    static constexpr engine::Color DefaultActiveColor{143 / 255.0f, 202 / 255.0f, 0, 1};
    static constexpr engine::Color DefaultInactiveColor{195 / 255.0f, 201 / 255.0f, 188 / 255.0f, 1};

    void Inject(engine::Container& container) override;
    void SetLocalizationController(ILocalizationController* controller);
    void SetLocalizationCode(std::string code) { _localizationCode = std::move(code); }
    const std::string& LocalizationCode() const { return _localizationCode; }
    void SetStateSprite(UniversalSprite* sprite) { _stateSprite = sprite; }
    void SetColors(engine::Color active, engine::Color inactive) {
        _activeColor = active, _inactiveColor = inactive;
    }
    // Returned by reference to be filled in place; these objects are active while the language is
    // current, and the other list is the reverse.
    std::vector<engine::Ref<engine::GameObject>>& ActiveStateObjects() { return _activeStateObjects; }
    std::vector<engine::Ref<engine::GameObject>>& InativeStateObjects() { return _inativeStateObjects; }

    // Also runs on enable, so an override must accept the same code repeatedly.
    virtual void OnLocalizationChanged(const std::string& languageCode);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ButtonAction() override;

private:
    void Follow();

    // Not owned; it must stay valid while set here.
    ILocalizationController* _localizationController = nullptr;
    std::string _localizationCode;
    engine::Ref<UniversalSprite> _stateSprite;
    engine::Color _activeColor = DefaultActiveColor;
    engine::Color _inactiveColor = DefaultInactiveColor;
    std::vector<engine::Ref<engine::GameObject>> _activeStateObjects;
    std::vector<engine::Ref<engine::GameObject>> _inativeStateObjects;
    engine::Subscription _change;
};

} // namespace core
