#pragma once
#include "core/popups/ConfirmExitPopup.h"
#include "core/popups/buttons/PopupCloseButton.h"

namespace core {

// The yes of ConfirmExitPopup: closes it and runs its confirm action at once.
class ConfirmExitButton : public PopupCloseButton {
public:
    void SetConfirmExitPopup(ConfirmExitPopup& popup) { _confirmExitPopup = &popup; }

protected:
    void ButtonAction() override {
        PopupCloseButton::ButtonAction();
        if (auto* popup = _confirmExitPopup.Get()) popup->ConfirmExitButtonClick();
    }

private:
    engine::Ref<ConfirmExitPopup> _confirmExitPopup;
};

} // namespace core
