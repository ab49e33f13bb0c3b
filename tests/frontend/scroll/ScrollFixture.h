#pragma once
#include "engine/input/InputFixture.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/scroll/PageScrollableArea.h"
#include "frontend/scroll/ScrollableArea.h"

// A horizontal area 10 units wide at the origin whose surface takes the presses of the content, with one
// button on the content at (0, 0), nearer the camera than the surface.
struct ScrollFixture : InputFixture {
    engine::TweenEngine tweens{world};
    engine::GameObject* root = nullptr;
    engine::GameObject* content = nullptr;
    frontend::ScrollableArea* area = nullptr;
    engine::UIItem* button = nullptr;

    ScrollFixture() {
        root = &world.CreateObject("area");
        root->AddComponent<engine::BoxCollider>(engine::Vec3{10, 8, 0});
        engine::UIItem& surface = root->AddComponent<engine::UIItem>();
        content = &world.CreateObject("content", &root->GetTransform());
        button = &Item("button", {0, 0, -1}, &content->GetTransform());
        area = &root->AddComponent<frontend::ScrollableArea>();
        area->scrollAxes = frontend::Axes::XAxis;
        area->Setup(input, tweens, *content, surface);
        area->SetVisibleAreaLength(10);
        area->SetContentLength(40);
    }

    void Step(double dt = 1.0 / 60) {
        engine::FrameParts parts;
        parts.input = [this] { input.Update(world); };
        parts.tweens = &tweens;
        engine::RunFrame(world, dt, parts);
    }
    float Offset() const { return area->ContentContainerOffset().x; }

    // Presses at `from`, moves the finger by `by` in `steps` equal frames, and leaves it there pressed.
    void Drag(engine::Vec2 from, engine::Vec2 by, int steps = 1) {
        Finger(SDL_FINGERDOWN, 1, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            Finger(SDL_FINGERMOTION, 1, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
    }
    void Lift(engine::Vec2 at, double dt = 1.0 / 60) {
        Finger(SDL_FINGERUP, 1, at);
        Step(dt);
    }
    // Frames until the area rests; false when it never does.
    bool Settle(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!area->IsSwiping() && !area->IsPinning()) return true;
            Step();
        }
        return false;
    }
};
