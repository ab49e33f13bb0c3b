/*
 * Connects the on-screen keyboard to the served field by polling. StartInput opens the keyboard;
 * Tick compares its text and visibility with the last known values, then raises OnInput or
 * releases the field. SetText carries the field's filtered text back.
 */
#include "core/textinput/MobileTextInput.h"

#include "core/textinput/AbstactTextInputListener.h"
#include "engine/Log.h"

namespace core {

void MobileTextInput::StartInput(AbstactTextInputListener* listener, std::string_view startText,
                                 engine::KeyboardType keyboardType) {
    const bool servingOurs = KeyboardState() && _currentTextInputListener;
    if (!_keyboard || !_keyboard->IsSupported() || (KeyboardState() && !servingOurs)) {
        engine::LogInfo("TextInput", _keyboard && _keyboard->IsSupported()
                                         ? "the keyboard is already open for something else: no input started"
                                         : "this device has no on-screen keyboard: no input started");
        if (listener) OnDeactivate.Raise(listener);
        return;
    }
    AbstractTextInput::StartInput(listener, startText, engine::KeyboardType::Default);
    _keyboard->Open(startText, keyboardType);
    // Opened now, so a close before the next tick is still seen as a change.
    _cachedKeyboardState = true;
}

void MobileTextInput::StopInput() {
    // When the keyboard has already gone, the release is left to Tick, which notices the change
    // against the cached state.
    if (!KeyboardState()) return;
    _keyboard->Close();
    _cachedKeyboardState = false;
    AbstractTextInput::StopInput();
}

void MobileTextInput::SetText(std::string_view text) {
    _text = text;
    if (KeyboardState()) _keyboard->SetText(text);
}

void MobileTextInput::Tick() {
    if (!_currentTextInputListener) return;
    // A text finished with Enter in the same frame as its last characters still counts.
    const bool readable =
        _keyboard && (KeyboardState() || _keyboard->Status() == engine::KeyboardStatus::Done);
    if (readable && _keyboard->Text() != _text) {
        // Stored before raising, because the field answers OnInput by calling SetText with its
        // filtered text, and that value must be the one that remains.
        _text = _keyboard->Text();
        OnInput.Raise(_text);
    }
    // Read again, since an OnInput handler may have stopped the input meanwhile.
    const bool open = KeyboardState();
    if (open == _cachedKeyboardState) return;
    _cachedKeyboardState = open;
    // The base version is needed: this class's own StopInput returns early once the keyboard is
    // hidden, leaving the field served.
    if (!open) AbstractTextInput::StopInput();
}

} // namespace core
