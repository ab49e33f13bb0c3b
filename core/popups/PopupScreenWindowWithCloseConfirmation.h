#pragma once
#include "core/popups/PopupScreenWindow.h"

namespace core {

// A window the popup stack asks before every close. An override answers by calling exactly one of the two
// continuations, now or later; the base lets every close go on, so a close can never be left pending.
class PopupScreenWindowWithCloseConfirmation : public PopupScreenWindow {
public:
    virtual void AskToClosePopup(Action onSuccess, Action onFailed) {
        (void)onFailed;
        if (onSuccess) onSuccess();
    }
};

} // namespace core
