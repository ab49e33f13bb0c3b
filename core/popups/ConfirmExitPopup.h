#pragma once
#include "core/popups/PopupScreenWindow.h"

namespace core {

// A second confirm-exit screen: its yes button (ConfirmExitButton) closes it and leaves at once, without
// waiting for the hide.
class ConfirmExitPopup : public PopupScreenWindow {
public:
    ConfirmExitPopup() {
        AcceptArgument<PopupAction>([this](const PopupAction& action) { InjectionParams(action); });
    }
    void InjectionParams(PopupAction confirmExitCallback) {
        _confirmExitCallback = std::move(confirmExitCallback);
    }
    void ConfirmExitButtonClick() {
        if (_confirmExitCallback) _confirmExitCallback();
    }

private:
    PopupAction _confirmExitCallback;
};

} // namespace core
