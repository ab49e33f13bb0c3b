#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tweenext {

constexpr double Frame = 1.0 / 60.0;

// A world with a tween engine on its clock, run in the engine's frame order.
struct TweenHarness : ::testing::Test {
    engine::World world;
    engine::TweenEngine tweens{world.GetTime()};

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.BeginFrame(Frame);
            world.Update();
            tweens.Update();
            world.LateUpdate();
            world.EndFrame();
        }
    }
    void Seconds(double s) { Steps(static_cast<int>(std::lround(s / Frame))); }
};

// What the label helpers need of a label: its colour and its visible-character limit. The engine's
// labels are drawn by engine/text; this stands in for their component.
struct Label : engine::Component {
    engine::Color color = engine::Color::White();
    int maxVisible = 0;
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color c) { color = c; }
    int MaxVisibleCharacters() const { return maxVisible; }
    void SetMaxVisibleCharacters(int n) { maxVisible = n; }
};

inline void ExpectColor(engine::Color actual, engine::Color expected, float eps = 0.01f) {
    EXPECT_NEAR(actual.r, expected.r, eps);
    EXPECT_NEAR(actual.g, expected.g, eps);
    EXPECT_NEAR(actual.b, expected.b, eps);
    EXPECT_NEAR(actual.a, expected.a, eps);
}

} // namespace tweenext
