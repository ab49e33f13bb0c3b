/*
 * Passes a press to its window's Complete, and keeps touch and look in step through SetState.
 */
#include "frontend/logo/ButtonAcceptAge.h"

#include "core/sprites/UniversalSprite.h"
#include "frontend/logo/WindowVerifyAge.h"

namespace frontend::logo {

void ButtonAcceptAge::Setup(WindowVerifyAge* window, core::UniversalSprite* sprite) {
    _window = window;
    _sprite = sprite;
}

void ButtonAcceptAge::SetState(bool on) {
    _on = on;
    SetColliderState(on);
    if (_sprite) {
        // Reads the colour back and changes only its alpha, to half when off, so the sprite's tint
        // survives switching.
        engine::Color c = _sprite->Color();
        c.a = on ? 1.0f : 0.5f;
        _sprite->SetColor(c);
    }
}

void ButtonAcceptAge::ButtonAction() {
    if (_window) _window->Complete();
}

} // namespace frontend::logo
