#pragma once
#include "core/textinput/AbstractTextInput.h"

namespace core {

// The bound text input: the engine's on-screen keyboard. The keyboard's own close (done, cancel, back)
// deactivates the served field on the next tick.
class MobileTextInput : public AbstractTextInput {
public:
    // keyboard may be null: a device without one, where no field is ever served.
    explicit MobileTextInput(engine::TextInput* keyboard) : _keyboard(keyboard) {}

    // Refused without a keyboard, and while the keyboard is open for something other than a field of ours;
    // a refused field is told at once through OnDeactivate, so it does not stay marked active. While one
    // field is served, another takes the open keyboard over.
    void StartInput(AbstactTextInputListener* listener, std::string_view startText,
                    engine::KeyboardType keyboardType) override;
    void StopInput() override;
    void SetText(std::string_view text) override;
    void Tick() override;

    bool KeyboardState() const { return _keyboard && _keyboard->Visible(); }

private:
    engine::TextInput* _keyboard;
    bool _cachedKeyboardState = false;
};

} // namespace core
