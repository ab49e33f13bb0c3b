#pragma once
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

#include <SDL_events.h>

namespace testsupport {

// A touch of one finger at a world point seen through `camera`, handed to the input system as SDL makes it.
inline void SendFinger(engine::InputSystem& input, const engine::World& world, const engine::Camera& camera,
                       Uint32 type, engine::Vec2 worldPoint, SDL_FingerID finger = 1, SDL_TouchID touch = 1) {
    const engine::Vec2 s = camera.WorldToScreenPoint({worldPoint, 0});
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = s.x / static_cast<float>(world.ScreenWidth());
    e.tfinger.y = s.y / static_cast<float>(world.ScreenHeight());
    input.HandleEvent(e);
}

} // namespace testsupport
