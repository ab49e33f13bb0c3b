/*
 * Puts the consent question in one window with three pages, of which one is shown at a time.
 * Setup() stores the objects and leaves the start page ready inside a switched-off window, so
 * Show() only has to switch the window on. ConsentGetResult() takes the answer and passes it to
 * the store.
 */
#include "frontend/logo/WindowAskForConsent.h"

#include "engine/GameObject.h"

namespace frontend::logo {

void WindowAskForConsent::Setup(ConsentStore store, engine::GameObject* window, Objects startPage,
                                Objects agreePage, Objects disagreePage) {
    _askForConsent = std::move(store);
    _window = window;
    _startPageObjs = std::move(startPage);
    _agreePageObjs = std::move(agreePage);
    _disagreePageObjs = std::move(disagreePage);
    if (_window) _window->SetActive(false);
    SetActive(_startPageObjs, true);
    SetActive(_agreePageObjs, false);
    SetActive(_disagreePageObjs, false);
}

bool WindowAskForConsent::NeedToShow() const {
    // Without a store to ask there is no question to put.
    return NotPremium() && _askForConsent.consentExists && !_askForConsent.consentExists();
}

void WindowAskForConsent::Show() {
    if (_window) _window->SetActive(true);
}

void WindowAskForConsent::Hide() {
    if (_window) _window->SetActive(false);
}

// Swaps the start page for the page that matches the answer. It does not call End() itself, so the
// answer page stays up.
void WindowAskForConsent::ConsentGetResult(bool result) {
    SetActive(_startPageObjs, false);
    SetActive(_disagreePageObjs, !result);
    SetActive(_agreePageObjs, result);
    if (_askForConsent.setConsentResult) _askForConsent.setConsentResult(result);
}

void WindowAskForConsent::SetActive(const Objects& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}

} // namespace frontend::logo
