/*
 * Hands a press of the accept key to the age window, or does nothing without one.
 */
#include "frontend/logo/age/AgeAcceptButton.h"

#include "frontend/logo/age/WindowVerifyAge.h"

namespace frontend::logo::age {

void AgeAcceptButton::Setup(WindowVerifyAge* window, AgePadButtonState look) {
    _window = window;
    _look = look;
}

void AgeAcceptButton::ButtonAction() {
    if (_window) _window->Compete();
}

} // namespace frontend::logo::age
