/*
 * Asks for an age while the player is not premium and none is stored: Show ties the accept
 * button's state to the input view, Compete stores the value and ends the window, Hide drops the
 * tie.
 */
#include "frontend/logo/age/WindowVerifyAge.h"

#include "engine/GameObject.h"
#include "frontend/logo/COPPA.h"
#include "frontend/logo/age/AgeAcceptButton.h"
#include "frontend/logo/age/AgeInputView.h"

namespace frontend::logo::age {

void WindowVerifyAge::Setup(engine::GameObject* window, AgeInputView* view, AgeAcceptButton* acceptButton) {
    _window = window;
    _ageInputView = view;
    _ageAcceptButton = acceptButton;
}

bool WindowVerifyAge::NeedToShow() const {
    return NotPremium() && !_coppa.AgeExists();
}

void WindowVerifyAge::Show() {
    if (_ageInputView)
        _valueChanged = _ageInputView->OnValueChanged.Subscribe([this] {
            if (_ageAcceptButton && _ageInputView) _ageAcceptButton->SetState(!_ageInputView->IsEmpty());
        });
    if (_window) _window->SetActive(true);
}

void WindowVerifyAge::Hide() {
    _valueChanged.Reset();
    if (_window) _window->SetActive(false);
}

void WindowVerifyAge::Compete() {
    // Without a view there is no age to store, so the window does not end.
    if (!_ageInputView) return;
    _coppa.SetAge(_ageInputView->Value());
    End();
}

} // namespace frontend::logo::age
