/*
 * Drives the tweens RichTextExtensions starts on labels through simulated time and compares the
 * label's colour, alpha or visible-character limit with values worked out by hand. A test starts a
 * tween on the harness's engine, advances the clock with Seconds or Steps, then reads the label
 * back. Callbacks add to a counter in the fixture, which is how a finished tween is told from one
 * that was killed or lost its label.
 */
#include "TweenHarness.h"
#include "core/tweens/RichTextExtensions.h"

#include <algorithm>
#include <string>
#include <vector>

using core::tweens::GradientColorKey;
using core::tweens::RichTextExtensions;
using engine::Color;
using tweenext::CountingLabel;
using tweenext::ExpectColor;

namespace {

struct LabelTweens : tweenext::TweenHarness {
    engine::Label& label = tweenext::MakeLabel(world, "Murrel");
    int completions = 0;
    // The callback captures the fixture, so the count runs on through one test: a second finished
    // tween is expected as 2, not 1.
    std::function<void()> Done() {
        return [this] { ++completions; };
    }
};

TEST_F(LabelTweens, AlphaFadesLinearlyAndLeavesTheOtherChannels) {
    label.SetColor({1, 0.5f, 0.25f, 1});
    auto fade = RichTextExtensions::SetAlpha(tweens, label, 0, 1.0f, Done());
    ASSERT_TRUE(fade.IsActive());
    Seconds(0.25);
    EXPECT_NEAR(label.Alpha(), 0.75f, 0.01f) << "linear, not eased";
    // Red changes while the current alpha is handed back, so the fade itself is undisturbed. If
    // the tween wrote back a whole colour kept from its start, red would return to 1 and the last
    // check would fail.
    label.SetColor({0, 0.5f, 0.25f, label.Alpha()}); // someone else recolours meanwhile
    Seconds(0.75);
    ExpectColor(label.GetColor(), {0, 0.5f, 0.25f, 0});
    EXPECT_EQ(completions, 1);
}

TEST_F(LabelTweens, ColourTweensLinearly) {
    RichTextExtensions::SetColor(tweens, label, {0, 0, 1, 0.5f}, 2.0f, Done());
    Seconds(0.5);
    // A quarter of the 2 s has passed from white: red is 1 - 0.25 = 0.75, blue stays 1, and alpha
    // is 1 - 0.5 * 0.25 = 0.875.
    ExpectColor(label.GetColor(), {0.75f, 0.75f, 1, 0.875f});
    Seconds(1.5);
    ExpectColor(label.GetColor(), {0, 0, 1, 0.5f});
    EXPECT_EQ(completions, 1);
}

TEST_F(LabelTweens, VisibleCharactersCountInWholeSteps) {
    auto& counting = world.CreateObject("Typewriter").AddComponent<CountingLabel>();
    counting.maxVisible = 2;
    RichTextExtensions::SetMaxVisibleCharacters(tweens, counting, 12, 1.0f, Done());
    std::vector<int> seen;
    for (int frame = 0; frame < 60; ++frame) {
        Steps(1);
        seen.push_back(counting.maxVisible);
    }
    // Index 29 is read after the 30th frame, at 0.5 s: 2 + (12 - 2) * 0.5 = 7.
    EXPECT_EQ(seen[29], 7) << "from its own limit, linearly";
    EXPECT_EQ(seen.back(), 12);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(completions, 1);

    // A label that does not tell its limit is given the start.
    auto& other = world.CreateObject("Other").AddComponent<CountingLabel>();
    other.maxVisible = 50;
    RichTextExtensions::SetMaxVisibleCharacters(tweens, other, 0, 10, 1.0f);
    EXPECT_EQ(other.maxVisible, 0);
    Seconds(0.5);
    EXPECT_EQ(other.maxVisible, 5);
    // The tween on the other component was given no callback, so this one alone raises the count
    // from 1 to 2.
    RichTextExtensions::SetMaxVisibleCharacters(tweens, label, 0, label.CharacterCount(), 1.0f, Done());
    Seconds(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(LabelTweens, AKilledFadeNeverCompletes) {
    auto fade = RichTextExtensions::SetAlpha(tweens, label, 0, 1.0f, Done());
    Seconds(0.5);
    fade.Kill();
    const float stopped = label.Alpha();
    Seconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(label.Alpha(), stopped);

    // Nor does one whose label is destroyed.
    RichTextExtensions::SetColor(tweens, label, Color::Black(), 1.0f, Done());
    // After this the label reference must not be read again, so the counter alone is checked.
    label.Owner().Destroy();
    Seconds(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(LabelTweens, GradientRunsThroughItsKeysInTime) {
    // Key times are fractions of the whole duration: with 4 s, red is reached at 0.25 * 4 = 1 s
    // and green 3 s later.
    const std::vector<GradientColorKey> keys{{{1, 0, 0, 1}, 0.25f}, {{0, 1, 0, 1}, 1.0f}};
    auto sequence = RichTextExtensions::SetGradientColor(tweens, label, keys, 4.0f, Done());
    EXPECT_EQ(label.GetColor(), Color::White()) << "a first key after 0 is tweened to, not jumped to";
    EXPECT_NEAR(sequence.Duration(), 4.0, 1e-6);
    Seconds(1);
    ExpectColor(label.GetColor(), {1, 0, 0, 1});
    Seconds(3);
    ExpectColor(label.GetColor(), {0, 1, 0, 1});
    EXPECT_EQ(completions, 1);
}

} // namespace
