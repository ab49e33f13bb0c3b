#pragma once
#include "core/ui/AbstractToucheObject.h"

#include <string_view>

namespace engine {
class Container;
}

namespace core {

class IButtonSound;

// Base of every button: a press calls ButtonPressed; a click plays the interface click sound (unless switched
// off, or there is no sound service) and then calls ButtonAction.
class AbstractButton : public AbstractToucheObject {
public:
    static constexpr std::string_view ClickSoundKey = "ui_click";

    // Runs the button's action at once: no click sound, whether or not the button is available.
    void SimulateClick() { ButtonAction(); }

    // The buttons' services from the container, those that are bound: the click sound (IButtonSound) here;
    // derived buttons add theirs. A button never given one clicks silently.
    virtual void Inject(engine::Container& container);
    void SetSoundManager(IButtonSound* sound) { _soundManager = sound; }
    bool TouchSound() const { return _touchSound; }
    void SetTouchSound(bool touchSound) { _touchSound = touchSound; }

protected:
    virtual void ButtonPressed() {}
    virtual void ButtonAction() {}

    void Presed() override { ButtonPressed(); }
    void Action() override;
    void Released() override {}

private:
    // An application service: it outlives every scene object.
    IButtonSound* _soundManager = nullptr;
    bool _touchSound = true;
};

} // namespace core
