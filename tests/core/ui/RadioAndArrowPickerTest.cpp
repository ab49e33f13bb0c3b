/*
 * Drives radio-button groups and an integer picker with two arrows through simulated touches and
 * frames, and checks what they hold, show and announce. Touch targets are unit boxes at x -2, 0
 * and 2, so the place of a tap decides which object it reaches. The picker fixture extends the
 * radio fixture: Hold and Lift enclose a run of Frames, which makes the held time a number of
 * frames. The typed group and button, and the picker, are small subclasses that supply what their
 * abstract bases ask for.
 */
#include "core/ui/AbstractIntArrowPicker.h"
#include "core/ui/AbstractRadioButtonGroup.h"
#include "core/ui/RadioButton.h"
#include "core/ui/RadioGroup.h"
#include "engine/input/InputFixture.h"
#include "engine/Scene.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

struct RadioFixture : InputFixture {
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // A unit-box radio button at x with its two state objects as children.
    core::RadioButton& PlainButton(const std::string& name, float x) {
        engine::GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition({x, 0, 0});
        o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
        o.AddComponent<engine::UIItem>();
        // The order of creation matters: Shown takes child 0 as the off object and child 1 as the
        // on object.
        engine::GameObject& off = world.CreateObject(name + "Off", &o.GetTransform());
        engine::GameObject& on = world.CreateObject(name + "On", &o.GetTransform());
        on.SetActive(false);
        return o.AddComponent<core::RadioButton>(&off, &on);
    }
    // Both children are checked, so a button showing its two states at once, or neither, does not
    // count as chosen.
    static bool Shown(const core::RadioButton& b) {
        const engine::Transform& t = b.Owner().GetTransform();
        return t.GetChild(1).Owner().ActiveSelf() && !t.GetChild(0).Owner().ActiveSelf();
    }
};

// The group's value and its current button are separate: a pick outside the list clears the button
// but leaves the value at the last valid index.
TEST_F(RadioFixture, PlainGroupPicksByPositionAndAnOutOfRangePickKeepsTheLastIndex) {
    auto& a = PlainButton("a", -2);
    auto& b = PlainButton("b", 0);
    auto& c = PlainButton("c", 2);
    engine::GameObject& groupObject = world.CreateObject("group");
    auto& group = groupObject.AddComponent<core::RadioGroup>(std::vector<core::RadioButton*>{&a, &b, &c}, 1);
    int changes = 0;
    auto counting = group.OnValueChanged.Subscribe([&] { ++changes; });
    EXPECT_EQ(group.Value(), 1);
    EXPECT_TRUE(Shown(b));
    EXPECT_EQ(group.GetCurrentButton(), &b);
    EXPECT_EQ(a.Group(), &group) << "the group gives itself to its buttons when it is made";

    Tap({2, 0}); // through the real input path
    EXPECT_EQ(group.Value(), 2);
    EXPECT_TRUE(Shown(c));
    EXPECT_FALSE(Shown(b));
    EXPECT_EQ(changes, 1);

    // Besides the indexes next to the list, the extreme integers are tried, which a range check
    // that does arithmetic on the index could overflow. Each round first picks c again, so there
    // is a button to put back.
    for (int outside : {-1, 3, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(outside);
        group.PickValue(2);
        group.PickValue(outside);
        EXPECT_EQ(group.GetCurrentButton(), nullptr);
        EXPECT_FALSE(Shown(c)) << "the chosen button is put back";
        EXPECT_EQ(group.Value(), 2) << "the value keeps the last index";
    }

    group.PickRadioButton(nullptr);
    // The count was 1 before the loop and is 2 now, so the eight PickValue calls raised nothing
    // and only PickRadioButton(nullptr) did, although no button was chosen at that moment.
    EXPECT_EQ(changes, 2) << "choosing none is a change";
    EXPECT_EQ(group.GetCurrentButton(), nullptr);

    group.PickRadioButton(&a);
    EXPECT_EQ(group.Value(), 0);
    EXPECT_EQ(group.GetCurrentButton<core::RadioButton>(), &a);
    EXPECT_EQ(changes, 3);

    // A button of no group, or of another one, changes nothing here and raises nothing.
    auto& stranger = PlainButton("stranger", 4);
    group.PickRadioButton(&stranger);
    EXPECT_EQ(group.Value(), 0);
    EXPECT_EQ(group.GetCurrentButton(), &a);
    EXPECT_EQ(changes, 3);
}

// A tap on such a button is reported in the log under its object's name, and the button stays in
// its off state.
TEST_F(RadioFixture, AButtonWithoutAGroupSaysSoAndDoesNothingElse) {
    testsupport::LogCapture logs;
    auto& lonely = PlainButton("Lonely", 0);
    Tap({0, 0});
    EXPECT_TRUE(logs.Contains("Radio button Lonely group is null"));
    EXPECT_FALSE(Shown(lonely));
}

// A typed button that writes the states it is given.
class NamedButton : public core::ui::AbstractRadioButton<std::string> {
public:
    NamedButton(std::string id, Log& log) : AbstractRadioButton(std::move(id)), _log(&log) {}
    // Writes the id with a sign, such as green+ or red-, so one log shows both which buttons were
    // told and in what order.
    void SetState(bool state) override { _log->push_back(Id() + (state ? "+" : "-")); }

private:
    Log* _log;
};
using NamedGroup = core::ui::AbstractRadioButtonGroup<std::string, NamedButton>;

TEST_F(RadioFixture, TypedGroupStartsOnItsFeaturedIdAndRaisesOneEventPerClick) {
    engine::GameObject& groupObject = world.CreateObject("group");
    groupObject.SetActive(false); // built first, as a scene is, then shown
    // The buttons are made as children of the group's object, and all three exist before
    // FindButtons is called to collect them.
    auto makeButton = [&](const std::string& id, float x) -> NamedButton& {
        engine::GameObject& o = world.CreateObject(id, &groupObject.GetTransform());
        o.GetTransform().SetPosition({x, 0, 0});
        o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
        o.AddComponent<engine::UIItem>();
        return o.AddComponent<NamedButton>(id, log);
    };
    makeButton("red", -2);
    makeButton("green", 0);
    makeButton("blue", 2);
    auto& group = groupObject.AddComponent<NamedGroup>("green");
    group.FindButtons();
    ASSERT_EQ(group.Buttons().size(), 3u);
    std::vector<std::string> changed;
    auto listening = group.OnActiveButtonChanged.Subscribe([&](std::string id) { changed.push_back(id); });

    groupObject.SetActive(true);
    Frame();
    EXPECT_EQ(group.CurrentObject(), "green");
    // Starting up tells each button its state once, in the order they were made, and raises the
    // change event for the featured id as well.
    EXPECT_EQ(TakeLog(), (Log{"red-", "green+", "blue-"}));
    EXPECT_EQ(changed, (std::vector<std::string>{"green"}));

    Tap({2, 0});
    EXPECT_EQ(group.CurrentObject(), "blue");
    // A change is sent to all three buttons, not just the two that differ: red is told again that
    // it is off. The event still comes once.
    EXPECT_EQ(TakeLog(), (Log{"red-", "green-", "blue+"}));
    EXPECT_EQ(changed, (std::vector<std::string>{"green", "blue"}));

    // A disabled group stops listening.
    group.SetEnabled(false);
    Tap({-2, 0});
    EXPECT_EQ(group.CurrentObject(), "blue");
    EXPECT_EQ(changed.size(), 2u);
}

// A picker whose bounds and rate line a test sets before making it.
struct PickerSettings {
    int min = 0, max = 1000, start = 10;
    // A line through two points, from seconds held to seconds per step: 0.5 s at the start and 0.1
    // s after 3 s, so 0.3 s halfway at 1.5 s.
    core::EquationOfLine rate{{0, 0.5f}, {3, 0.1f}};
    bool available = true;
};

// Answers the base's questions from _s each time it is asked, so a change made through Settings
// reaches a picker that already exists. _s is constructed after the base, so these overrides
// cannot serve the base's constructor.
class TestPicker : public core::AbstractIntArrowPicker {
public:
    TestPicker(engine::UIItem* down, engine::UIItem* up, engine::Label* label, const PickerSettings& settings,
               std::string format = "{0}")
        : AbstractIntArrowPicker(down, up, label, std::move(format)), _s(settings) {}
    PickerSettings& Settings() { return _s; }

protected:
    int DefaultValue() const override { return _s.start; }
    int MinValue() const override { return _s.min; }
    int MaxValue() const override { return _s.max; }
    bool IsAvailable() const override { return _s.available; }
    core::EquationOfLine TickUpdateRate() const override { return _s.rate; }

private:
    PickerSettings _s;
};

struct PickerFixture : RadioFixture {
    static constexpr engine::Vec2 Down{-2, 0};
    static constexpr engine::Vec2 Up{2, 0};
    // The arrows are separate objects named down and up. The rate test finds them by these names,
    // and by picker, to remove them.
    TestPicker& Make(PickerSettings settings = {}, engine::Label* label = nullptr) {
        engine::UIItem& down = Item("down", {Down, 0});
        engine::UIItem& up = Item("up", {Up, 0});
        return world.CreateObject("picker").AddComponent<TestPicker>(&down, &up, label, settings);
    }
    // Leaves the finger down until a Lift with the same finger id. Two arrows held at once need
    // two different ids.
    void Hold(engine::Vec2 at, SDL_FingerID finger = 1) {
        Finger(SDL_FINGERDOWN, finger, at);
        Frame();
    }
    void Lift(engine::Vec2 at, SDL_FingerID finger = 1) {
        Finger(SDL_FINGERUP, finger, at);
        Frame();
    }
    // Turns seconds into whole frames at 60 a second, rounding to the nearest.
    int Seconds(double s) const { return static_cast<int>(std::lround(s * 60)); }
};

// Starts one below the maximum, so the second tap up meets the limit: 2, 3, 3, then 2 after a tap
// down. SetValue is held to the same bounds, so -50 gives 0.
TEST_F(PickerFixture, ATapStepsOnceEachWayAndTheValueStaysWithinItsBounds) {
    TestPicker& picker = Make({.min = 0, .max = 3, .start = 2});
    EXPECT_EQ(picker.Value(), 2);
    Tap(Up);
    EXPECT_EQ(picker.Value(), 3);
    Tap(Up);
    EXPECT_EQ(picker.Value(), 3) << "past the maximum it stays there";
    Tap(Down);
    EXPECT_EQ(picker.Value(), 2);
    picker.SetValue(-50);
    EXPECT_EQ(picker.Value(), 0);

    // Held well past the time needed to pass the maximum.
    Hold(Up);
    Frames(Seconds(4));
    EXPECT_EQ(picker.Value(), 3);
    Lift(Up);
    EXPECT_EQ(picker.Value(), 3);

    // Changed on the living picker: availability is asked for at the time of the step, not
    // remembered from when the picker was made.
    picker.Settings().available = false;
    Tap(Down);
    EXPECT_EQ(picker.Value(), 3) << "an unavailable picker does not step";
}

TEST_F(PickerFixture, BothArrowsHeldStepNeitherWay) {
    TestPicker& picker = Make();
    Hold(Up, 1);
    Hold(Down, 2);
    // Read only after both fingers are down, because the up arrow had a frame to itself first and
    // may already have stepped.
    const int held = picker.Value();
    Frames(Seconds(2));
    EXPECT_EQ(picker.Value(), held);
    Lift(Down, 2); // the up arrow alone again: it repeats
    Frames(Seconds(1));
    EXPECT_GT(picker.Value(), held);
    Lift(Up, 1);
}

TEST_F(PickerFixture, AHoldRepeatsFasterUntilThreeSecondsThenKeepsThatRate) {
    TestPicker& picker = Make(); // 0.5 s a step at first, 0.1 s at 3 s held
    Hold(Up);
    Frames(Seconds(3));
    // Takes off 10, the default start value, to leave the number of steps made.
    const int atThree = picker.Value() - 10;
    // The rate falls linearly from 0.5 s to 0.1 s: about 3 s / 0.3 s = 10 steps, plus what the line allows.
    EXPECT_GE(atThree, 5);
    EXPECT_LE(atThree, 16);
    // The held time stops at its maximum, which keeps the rate from following the line below 0.1 s
    // and, further on, to zero.
    EXPECT_FLOAT_EQ(picker.OnDownTimer(), core::AbstractIntArrowPicker::MaxHoldSeconds);
    const int before = picker.Value();
    Frames(Seconds(2));
    EXPECT_NEAR(picker.Value() - before, 20, 1) << "2 s at the 3 s rate of 0.1 s a step";
    Lift(Up);

    // A new press starts the held time again.
    const int afterLift = picker.Value();
    Hold(Down);
    Frames(Seconds(1));
    // The press frame and 60 more come to about 1.02 s. Had the time not started again, it would
    // still stand near the 3 s limit.
    EXPECT_LT(picker.OnDownTimer(), 1.1f);
    // From the slow start, 1 s gives about two steps besides one for the press itself. At the
    // earlier rate of 0.1 s it would be about ten.
    EXPECT_LE(afterLift - picker.Value(), 3) << "back at the slow start of the line";
    Lift(Down);
}

// Each line would break a plain loop that steps until the interval is used up: zero, negative and
// infinite intervals, a vertical line with no defined slope, and 0.001 s, which would ask for some
// 16 steps in one frame of 1/60 s.
TEST_F(PickerFixture, RateLinesThatGiveNoPositiveIntervalStepAtMostOnceAFrameWithOneWarning) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        core::EquationOfLine line;
    } lines[] = {
        {"zero", {{0, 0}, {3, 0}}},
        {"negative", {{0, -1}, {3, -2}}},
        {"vertical", {{1, 0}, {1, 5}}},
        {"infinite", {{0, inf}, {3, inf}}},
        {"below a frame", {{0, 0.001f}, {3, 0.001f}}},
    };
    for (const auto& c : lines) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture logs;
        PickerSettings settings;
        settings.rate = c.line;
        settings.start = 0;
        TestPicker& picker = Make(settings);
        Hold(Up);
        const int start = picker.Value();
        Frames(60);
        // 60 frames at one step each make about 60, with some room for the first and last frame.
        // The maximum of 1000 is too far off to play a part.
        EXPECT_GE(picker.Value() - start, 55);
        EXPECT_LE(picker.Value() - start, 62) << "about one step a frame, and the frames end";
        Lift(Up);
        // A second press on the same bad line must not warn again: the limit is one warning for
        // each picker, not for each press.
        Tap(Down);
        Frame();
        int warnings = 0;
        for (const auto& line : logs.Lines())
            if (line.find("step rate") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, 1);
        // The next round puts new objects of the same names at the same places, so the old ones
        // have to go or they could take its touches.
        for (const char* name : {"picker", "up", "down"})
            if (auto* o = world.ActiveScene().FindObject(name)) o->Destroy();
        Frame();
    }
}

TEST_F(PickerFixture, TheLabelShowsTheValueThroughItsFormatAndSurvivesABrokenOne) {
    // Made once and kept for all cases. The renderer refers to the fonts, so it is declared second
    // and destroyed first.
    static engine::FontLibrary fonts;
    static engine::TextRenderer text(fonts);
    const struct {
        const char* format;
        int value;
        const char* shown;
    } cases[] = {
        {"{0}", -3, "-3"},
        {"Level {0}", 1234567, "Level 1000"}, // clamped to the maximum, no group separators
        {"{0} of {1}", 7, "7 of {1}"},        // a placeholder without a value stays as written
        {"{0", 7, "{0"},                      // an unclosed brace too
        {"{{{0}}}", 7, "{7}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        auto& label = world.CreateObject("label").AddComponent<engine::Label>(text);
        engine::UIItem& down = Item("down", {Down, 0});
        engine::UIItem& up = Item("up", {Up, 0});
        PickerSettings settings;
        // Lowers the minimum so that -3 can be shown, as the default minimum of 0 would turn it
        // into 0.
        settings.min = -10;
        auto& picker = world.CreateObject("picker").AddComponent<TestPicker>(&down, &up, &label, settings, c.format);
        // Checked for the plain format alone, where the shown text is just the number 10. The
        // label is filled before SetValue is ever called.
        if (std::string(c.format) == "{0}") {
            EXPECT_EQ(label.Text(), "10") << "the start value is shown";
        }
        picker.SetValue(c.value);
        // In the last case the outer doubled braces become single ones and the inner {0} is
        // filled, so {{{0}}} with 7 gives {7}.
        EXPECT_EQ(label.Text(), c.shown);
        for (engine::GameObject* o : {&label.Owner(), &down.Owner(), &up.Owner(), &picker.Owner()})
            o->Destroy();
        Frame();
    }
}

} // namespace
