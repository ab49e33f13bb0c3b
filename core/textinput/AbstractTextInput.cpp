#include "core/textinput/AbstractTextInput.h"

#include "core/textinput/AbstactTextInputListener.h"

namespace core {

void AbstractTextInput::StartInput(AbstactTextInputListener* listener, std::string_view startText,
                                   engine::KeyboardType) {
    if (AbstactTextInputListener* previous = _currentTextInputListener.Get();
        previous && previous != listener) {
        // Cleared first, so the previous field is not left current when the new one is none.
        _currentTextInputListener = nullptr;
        OnDeactivate.Raise(previous);
    }
    if (listener) {
        _currentTextInputListener = listener;
        OnActivate.Raise(listener);
    }
    _text = startText;
}

void AbstractTextInput::StopInput() {
    AbstactTextInputListener* current = _currentTextInputListener.Get();
    _currentTextInputListener = nullptr;
    if (current) OnDeactivate.Raise(current);
}

} // namespace core
