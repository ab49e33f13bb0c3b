/*
 * Walks the chain of start-up windows, each one's end event leading to the search for the next.
 */
#include "frontend/logo/LogoController.h"

#include "frontend/logo/AbstractLogoWindow.h"

namespace frontend::logo {

void LogoController::ShowNextWindow() {
    for (auto& window : _logoWindows) {
        if (!window || window->WasShowed() || !window->NeedToShow()) continue;
        _currentWindow = window;
        _windowEnd = window->OnEnd.Subscribe([this] { CompleteWindow(); });
        window->Build();
        window->Show();
        return;
    }
    _currentWindow = nullptr;
    OnEnd.Raise();
}

void LogoController::CompleteWindow() {
    // Must come before the search, which stores the next window's subscription in this same
    // member.
    _windowEnd.Reset();
    ShowNextWindow();
}

} // namespace frontend::logo
