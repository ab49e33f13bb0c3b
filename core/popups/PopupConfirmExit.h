#pragma once
#include "core/popups/PopupScreenWindow.h"

namespace core {

// Asks before leaving a level. Its argument, a PopupAction, is what leaving does: it runs after the hide of
// a close made through ConfirmExit(); a close by any other road (a close button, the back key) leaves
// nothing behind.
class PopupConfirmExit : public PopupScreenWindow {
public:
    PopupConfirmExit();
    void SetCloseCallback(PopupAction confirm) { _confirmCloseCallback = std::move(confirm); }
    void ConfirmExit();

protected:
    void OnHidden() override;

private:
    PopupAction _confirmCloseCallback;
    PopupAction _closeCallback;
};

} // namespace core
