/*
 * Copies the leave action into the callback that OnHidden runs only on ConfirmExit, and does so
 * before asking the manager to close.
 */
#include "core/popups/PopupConfirmExit.h"

#include "core/popups/PopupManager.h"

namespace core {

PopupConfirmExit::PopupConfirmExit() {
    AcceptArgument<PopupAction>([this](const PopupAction& action) { SetCloseCallback(action); });
}

void PopupConfirmExit::ConfirmExit() {
    _closeCallback = _confirmCloseCallback;
    if (Manager()) Manager()->ClosePopup();
}

void PopupConfirmExit::OnHidden() {
    if (_closeCallback) _closeCallback();
}

} // namespace core
