/*
 * Carries one fixed answer to the consent window: a press hands over the result that Setup stored,
 * so the question needs one button for yes and another for no.
 */
#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"
#include "frontend/logo/WindowAskForConsent.h"

namespace frontend::logo {

// One answer of the consent question.
class ButtonConsentResult : public core::AbstractButton {
public:
    void Setup(WindowAskForConsent* window, bool result) {
        _window = window;
        _result = result;
    }

protected:
    void ButtonAction() override {
        if (_window) _window->ConsentGetResult(_result);
    }

private:
    engine::Ref<WindowAskForConsent> _window;
    // This default is never sent, because before Setup there is no window to send it to.
    bool _result = false;
};

} // namespace frontend::logo
