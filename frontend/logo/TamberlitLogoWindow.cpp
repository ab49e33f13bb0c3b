/*
 * Switches the partner's logo and its extra camera on together and ends the window by a timer, so
 * no input is needed; a missing window or camera is simply skipped.
 */
#include "frontend/logo/TamberlitLogoWindow.h"

#include "engine/GameObject.h"

namespace frontend::logo {

void TamberlitLogoWindow::Setup(engine::GameObject* window, engine::GameObject* additionalCamera) {
    _window = window;
    _additionalCamera = additionalCamera;
}

void TamberlitLogoWindow::Show() {
    if (_window) _window->SetActive(true);
    if (_additionalCamera) _additionalCamera->SetActive(true);
    Invoke(ShowSeconds, [this] { End(); });
}

void TamberlitLogoWindow::Hide() {
    if (_additionalCamera) _additionalCamera->SetActive(false);
    if (_window) _window->SetActive(false);
}

} // namespace frontend::logo
