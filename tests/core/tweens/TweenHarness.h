#pragma once
#include "support/FrameSteps.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tweenext {

constexpr double Frame = 1.0 / 60.0;

// A world with a tween engine on its clock, run in the engine's frame order.
struct TweenHarness : ::testing::Test {
    engine::World world;
    engine::TweenEngine tweens{world.GetTime()};

    void Steps(int frames) { testsupport::StepWithTweens(world, tweens, frames, Frame); }
    void Seconds(double s) { Steps(static_cast<int>(std::lround(s / Frame))); }
};

// A label that tells its visible-character limit, which engine::Label does not.
struct CountingLabel : engine::Component {
    int maxVisible = 0;
    int MaxVisibleCharacters() const { return maxVisible; }
    void SetMaxVisibleCharacters(int n) { maxVisible = n; }
};

// The engine's real labels, on one font library for the whole test binary (finding fonts is slow).
inline engine::TextRenderer& SharedText() {
    static engine::FontLibrary fonts;
    static engine::TextRenderer text(fonts);
    return text;
}
inline engine::Label& MakeLabel(engine::World& world, const std::string& text) {
    auto& label = world.CreateObject("Label").AddComponent<engine::Label>(SharedText());
    label.SetText(text);
    return label;
}

inline void ExpectColor(engine::Color actual, engine::Color expected, float eps = 0.01f) {
    EXPECT_NEAR(actual.r, expected.r, eps);
    EXPECT_NEAR(actual.g, expected.g, eps);
    EXPECT_NEAR(actual.b, expected.b, eps);
    EXPECT_NEAR(actual.a, expected.a, eps);
}

} // namespace tweenext
