/*
 * Passes a press on to the popup given through SetPopup, which does the confirming itself.
 */
#pragma once
#include "core/popups/PopupConfirmExit.h"
#include "core/ui/AbstractButton.h"

namespace core {

// The yes of PopupConfirmExit.
class PopupConfirmExitYesButton : public AbstractButton {
public:
    void SetPopup(PopupConfirmExit& popup) { _popup = &popup; }

protected:
    void ButtonAction() override {
        if (auto* popup = _popup.Get()) popup->ConfirmExit();
    }

private:
    // Empty until SetPopup; a press then does nothing.
    engine::Ref<PopupConfirmExit> _popup;
};

} // namespace core
