#pragma once
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/FingerEvents.h"

#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_touch.h>

#include <string>
#include <utility>
#include <vector>

// A world with one camera at z -10 seeing 10 units of height on a 1280x720 screen (72 pixels a unit), an
// InputSystem fed with synthetic SDL events, and items that write what they hear into `log`.
struct InputFixture : ::testing::Test {
    std::vector<std::string> log;
    engine::World world;
    engine::InputSystem input;
    engine::Camera* camera = nullptr;

    InputFixture() {
        engine::GameObject& o = world.CreateObject("camera");
        o.GetTransform().SetPosition({0, 0, -10});
        camera = &o.AddComponent<engine::Camera>();
    }

    // One frame through the engine's frame function.
    void Frame() {
        engine::FrameParts parts;
        parts.input = [this] { input.Update(world); };
        engine::RunFrame(world, 1.0 / 60, parts);
    }

    engine::Vec2 Screen(engine::Vec2 worldPoint) const { return camera->WorldToScreenPoint({worldPoint, 0}); }

    // A unit-box item at `at` whose events are logged as "name.Down" and so on.
    engine::UIItem& Item(const std::string& name, engine::Vec3 at, engine::Transform* parent = nullptr,
                         engine::Vec2 size = {1, 1}) {
        engine::GameObject& o = world.CreateObject(name, parent);
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(engine::Vec3{size, 0});
        engine::UIItem& item = o.AddComponent<engine::UIItem>();
        Record(item, name);
        return item;
    }
    void Record(engine::UIItem& item, const std::string& name) {
        auto note = [this, name](const char* what) {
            return [this, name, what] { log.push_back(name + "." + what); };
        };
        item.OnDown.Subscribe(item, note("Down"));
        item.OnClick.Subscribe(item, note("Click"));
        item.OnRelease.Subscribe(item, note("Release"));
        item.OnHoverEnter.Subscribe(item, note("HoverEnter"));
        item.OnHoverExit.Subscribe(item, note("HoverExit"));
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // Synthetic events, as the script runner makes them. Points are in world units.
    void Finger(Uint32 type, SDL_FingerID finger, engine::Vec2 worldPoint, SDL_TouchID touch = 1) {
        testsupport::SendFinger(input, world, *camera, type, worldPoint, finger, touch);
    }
    void Mouse(Uint32 type, engine::Vec2 worldPoint, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        const engine::Vec2 s = Screen(worldPoint);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = static_cast<Sint32>(s.x);
            e.motion.y = static_cast<Sint32>(s.y);
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = static_cast<Sint32>(s.x);
            e.button.y = static_cast<Sint32>(s.y);
        }
        input.HandleEvent(e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        input.HandleEvent(e);
    }
    void Window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        input.HandleEvent(e);
    }
    void Tap(engine::Vec2 worldPoint, SDL_FingerID finger = 1) {
        Finger(SDL_FINGERDOWN, finger, worldPoint);
        Frame();
        Finger(SDL_FINGERUP, finger, worldPoint);
        Frame();
    }
};
