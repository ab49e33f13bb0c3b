#include "TweenHarness.h"
#include "core/tweens/RichTextExtensions.h"

#include <string>
#include <vector>

using core::tweens::GradientColorKey;
using core::tweens::RichTextExtensions;
using engine::Color;
using tweenext::ExpectColor;
using tweenext::Label;

namespace {

struct LabelTweens : tweenext::TweenHarness {
    Label& label = world.CreateObject("Title").AddComponent<Label>();
    int completions = 0;
    std::function<void()> Done() {
        return [this] { ++completions; };
    }
};

TEST_F(LabelTweens, AlphaFadesLinearlyAndLeavesTheOtherChannels) {
    label.color = {1, 0.5f, 0.25f, 1};
    auto fade = RichTextExtensions::SetAlpha(tweens, label, 0, 1.0f, Done());
    ASSERT_TRUE(fade.IsActive());
    Seconds(0.25);
    EXPECT_NEAR(label.color.a, 0.75f, 0.01f) << "linear, not eased";
    label.color.r = 0; // someone else recolours meanwhile
    Seconds(0.75);
    ExpectColor(label.color, {0, 0.5f, 0.25f, 0});
    EXPECT_EQ(completions, 1);
}

TEST_F(LabelTweens, ColourAndCharacterCountTweenLinearly) {
    RichTextExtensions::SetColor(tweens, label, {0, 0, 1, 0.5f}, 2.0f, Done());
    label.maxVisible = 0;
    RichTextExtensions::SetMaxVisibleCharacters(tweens, label, 10, 1.0f);
    Seconds(0.5);
    ExpectColor(label.color, {0.75f, 0.75f, 1, 0.875f});
    EXPECT_EQ(label.maxVisible, 5);
    Seconds(1.5);
    ExpectColor(label.color, {0, 0, 1, 0.5f});
    EXPECT_EQ(label.maxVisible, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(LabelTweens, AKilledFadeNeverCompletes) {
    auto fade = RichTextExtensions::SetAlpha(tweens, label, 0, 1.0f, Done());
    Seconds(0.5);
    fade.Kill();
    const float stopped = label.color.a;
    Seconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(label.color.a, stopped);

    // Nor does one whose label is destroyed.
    RichTextExtensions::SetColor(tweens, label, Color::Black(), 1.0f, Done());
    label.Owner().Destroy();
    Seconds(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(LabelTweens, GradientRunsThroughItsKeysInTime) {
    label.color = Color::White();
    const std::vector<GradientColorKey> keys{{{1, 0, 0, 1}, 0.25f}, {{0, 1, 0, 1}, 1.0f}};
    auto sequence = RichTextExtensions::SetGradientColor(tweens, label, keys, 4.0f, Done());
    EXPECT_EQ(label.color, Color::White()) << "a first key after 0 is tweened to, not jumped to";
    EXPECT_NEAR(sequence.Duration(), 4.0, 1e-6);
    Seconds(1);
    ExpectColor(label.color, {1, 0, 0, 1});
    Seconds(3);
    ExpectColor(label.color, {0, 1, 0, 1});
    EXPECT_EQ(completions, 1);
}

} // namespace
