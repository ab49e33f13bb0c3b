/*
 * Runs a text field's focus and content. Activate subscribes to the service's input and asks it to
 * start; typed text comes back through SetText, which filters, stores, shows and raises it. Focus
 * ends in Deactivate, reached through the service's events or from OnDisable.
 */
#include "core/textinput/AbstactTextInputListener.h"

#include "core/textinput/ITextInput.h"
#include "engine/Container.h"
#include "engine/GameObject.h"

namespace core {

void AbstactTextInputListener::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    if (auto* input = container.TryResolve<ITextInput>()) SetTextInput(input);
}

void AbstactTextInputListener::SetTextInput(ITextInput* textInput) {
    _textInput = textInput;
    if (IsActiveAndEnabled()) Listen();
}

void AbstactTextInputListener::SetEmptyDisplayText(engine::GameObject* placeholder) {
    _emptyDisplayText = placeholder;
    ShowPlaceholder();
}

void AbstactTextInputListener::ShowPlaceholder() {
    if (_emptyDisplayText) _emptyDisplayText->SetActive(_text.empty());
}

void AbstactTextInputListener::SetText(const std::string& value) {
    std::string filtered = FilterText(value);
    // Sent before the equality check: if "12a" is typed and filtered back to "12", the field sees
    // no change, yet the service still holds the rejected letter and must be corrected.
    if (_textInput) _textInput->SetText(filtered);
    if (filtered == _text) return;
    _text = std::move(filtered);
    ShowPlaceholder();
    ShowText(_text);
    OnTextChanged.Raise(_text);
}

void AbstactTextInputListener::Activate() {
    if (_activated) return;
    // Set before StartInput, which can raise OnDeactivate during the call; with the flag still
    // false, Deactivate would ignore the refusal.
    _activated = true;
    if (_textInput)
        _input = _textInput->OnInput.Subscribe([this](const std::string& text) { SetText(text); });
    OnFocusEnable.Raise();
    // A refused start comes back at once through OnDeactivate.
    if (_textInput)
        _textInput->StartInput(this, _text, _touchScreenKeyboardType);
    else
        Deactivate();
}

void AbstactTextInputListener::Deactivate() {
    if (!_activated) return;
    _activated = false;
    _input.Reset();
    OnFocusDisable.Raise();
}

void AbstactTextInputListener::OnEnable() {
    AbstractButton::OnEnable();
    Listen();
}

void AbstactTextInputListener::Listen() {
    _activate.Reset();
    _deactivate.Reset();
    if (!_textInput) return;
    _activate = _textInput->OnActivate.Subscribe([this](AbstactTextInputListener* other) {
        if (other != this) Deactivate();
    });
    _deactivate = _textInput->OnDeactivate.Subscribe([this](AbstactTextInputListener* field) {
        if (field == this) Deactivate();
    });
}

void AbstactTextInputListener::OnDisable() {
    AbstractButton::OnDisable();
    _activate.Reset();
    _deactivate.Reset();
    // Called directly, since the subscriptions that would lead here have just been dropped.
    Deactivate();
}

} // namespace core
