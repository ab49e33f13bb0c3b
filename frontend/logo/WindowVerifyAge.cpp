/*
 * Asks for the age through a text field and keeps the number, the text and the accept button in
 * step. A change in the field goes through TextChanged() to SetAge(), which writes the parsed
 * number back as text; input that does not parse empties the field and dims the button. Setup()
 * has to come before Show(), which subscribes to the field.
 */
#include "frontend/logo/WindowVerifyAge.h"

#include "core/textinput/ITextInput.h"
#include "core/textinput/RichTextInput.h"
#include "engine/GameObject.h"
#include "frontend/logo/AgeText.h"
#include "frontend/logo/ButtonAcceptAge.h"
#include "frontend/logo/COPPA.h"

namespace frontend::logo {

WindowVerifyAge::WindowVerifyAge(core::ITextInput* textInput, COPPA& coppa)
    : _textInput(textInput), _coppa(coppa) {}

void WindowVerifyAge::Setup(engine::GameObject* window, core::RichTextInput* field,
                            ButtonAcceptAge* acceptButton) {
    _window = window;
    _field = field;
    _buttonAcceptAge = acceptButton;
    if (_window) _window->SetActive(false);
    if (_buttonAcceptAge) _buttonAcceptAge->SetState(false);
    SetAge(0, "");
}

bool WindowVerifyAge::NeedToShow() const {
    return NotPremium() && !_coppa.AgeExists();
}

void WindowVerifyAge::Show() {
    if (_window) _window->SetActive(true);
    if (!_field) return;
    _textChanged = _field->OnTextChanged.Subscribe([this](const std::string& text) { TextChanged(text); });
    _field->Activate();
}

void WindowVerifyAge::Hide() {
    if (_window) _window->SetActive(false);
}

void WindowVerifyAge::TextChanged(const std::string& text) {
    if (auto age = AgeText::Parse(text))
        SetAge(*age, std::to_string(*age));
    else
        SetAge(0, "");
}

// The text, not the number, decides the button's state: 0 with an empty text stands for no answer.
void WindowVerifyAge::SetAge(int age, const std::string& text) {
    _ageValue = age;
    if (_buttonAcceptAge) _buttonAcceptAge->SetState(!text.empty());
    if (_field) _field->SetText(text);
    if (_textInput) _textInput->SetText(text);
}

void WindowVerifyAge::Complete() {
    // Unsubscribed first, so that a text change raised while the input stops cannot alter
    // _ageValue before it is stored.
    _textChanged.Reset();
    if (_textInput) _textInput->StopInput();
    _coppa.SetAge(_ageValue);
    End();
}

} // namespace frontend::logo
