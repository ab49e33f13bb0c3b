/*
 * Passes a press to the End of the window it was given, which lets the start-up chain move on;
 * with no window set, the press does nothing.
 */
#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"
#include "frontend/logo/AbstractLogoWindow.h"

namespace frontend::logo {

// Ends its start-up window.
class ButtonAccept : public core::AbstractButton {
public:
    void SetLogoWindow(AbstractLogoWindow* window) { _logoWindow = window; }

protected:
    void ButtonAction() override {
        if (_logoWindow) _logoWindow->End();
    }

private:
    engine::Ref<AbstractLogoWindow> _logoWindow;
};

} // namespace frontend::logo
