/*
 * Shows the terms notice while a stored flag, true by default, says it is still due.
 */
#include "frontend/logo/WindowsTermsOfUse.h"

#include "engine/GameObject.h"

#include <string>

namespace frontend::logo {

WindowsTermsOfUse::WindowsTermsOfUse(engine::PreferenceStore& store)
    : _needToShow(store, std::string(TermsPrefs), true) {}

void WindowsTermsOfUse::SetWindow(engine::GameObject* window) {
    _window = window;
    if (_window) _window->SetActive(false);
}

void WindowsTermsOfUse::Show() {
    if (_window) _window->SetActive(true);
}

void WindowsTermsOfUse::Hide() {
    // Hiding the window is what records the answer: NeedToShow() is false from here on.
    _needToShow.SetValue(false);
    if (_window) _window->SetActive(false);
}

} // namespace frontend::logo
