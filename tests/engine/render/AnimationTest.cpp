/*
 * Advances a world in fixed steps of 1/60 s and checks which sprite or state an object has
 * reached. Clips are built in memory with a distinct name for each sprite, so the name on the
 * renderer tells which frame is showing. The first tests drive a sprite animator directly; the
 * later ones run an animator with a small graph of states, where triggers, bools and elapsed time
 * cause the changes and callbacks record them. Time passes only through the fixture's steps, so
 * the step counts decide the expected results.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Frames are named by clip and index: "walk" with 3 frames gives walk0, walk1 and walk2.
SpriteAnimationClipPtr MakeClip(std::string name, int frames, float fps, ClipWrapMode wrap) {
    auto clip = std::make_shared<SpriteAnimationClip>();
    clip->name = std::move(name);
    clip->fps = fps;
    clip->wrapMode = wrap;
    for (int i = 0; i < frames; ++i) {
        auto s = std::make_shared<Sprite>();
        // Reads the name from the clip, because the parameter has already been moved from.
        s->name = clip->name + std::to_string(i);
        clip->frames.push_back(s);
    }
    return clip;
}

// Each member uses the one before it, so the declaration order must stay as it is.
struct AnimationFixture : ::testing::Test {
    World world;
    GameObject& object = world.CreateObject("hero");
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(Frame);
    }
    // Gives an empty string when the renderer has no sprite.
    std::string Shown() const { return renderer.GetSprite() ? renderer.GetSprite()->name : ""; }
};

struct FrameCase {
    const char* name;
    ClipWrapMode wrap;
    float speed;
    int steps; // frames of 1/60 s; the clip runs at 10 frames a second
    // GoogleTest finds PrintTo by argument-dependent lookup and shows the case name in its
    // messages instead of raw bytes.
    const char* expected;    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
};
class FrameClips : public AnimationFixture, public ::testing::WithParamInterface<FrameCase> {};

} // namespace

TEST_P(FrameClips, ShowTheFrameForTheirTime) {
    const FrameCase& c = GetParam();
    auto& animator = object.AddComponent<SpriteAnimator>();
    animator.AddClip(MakeClip("walk", 3, 10, c.wrap));
    animator.SetSpeed(c.speed);
    ASSERT_TRUE(animator.Play("walk"));
    EXPECT_EQ(Shown(), "walk0") << "the first frame shows at once";
    Steps(c.steps);
    EXPECT_EQ(Shown(), c.expected);
}

// At 10 frames a second a frame lasts 6 steps. Seven steps are just inside the second frame, or
// inside the third at double speed. Nineteen steps are just inside the fourth frame slot, where a
// loop is back at walk0 and ping-pong has turned to walk1. Staying a step past each edge keeps
// rounding in the summed time from deciding the result.
INSTANTIATE_TEST_SUITE_P(Render, FrameClips,
                         ::testing::Values(FrameCase{"SecondFrame", ClipWrapMode::Loop, 1, 7, "walk1"},
                                           FrameCase{"LoopsBack", ClipWrapMode::Loop, 1, 19, "walk0"},
                                           FrameCase{"OnceHoldsTheLast", ClipWrapMode::Once, 1, 40, "walk2"},
                                           FrameCase{"PingPongTurns", ClipWrapMode::PingPong, 1, 19, "walk1"},
                                           FrameCase{"SpeedDoubles", ClipWrapMode::Loop, 2, 7, "walk2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationFixture, ClipsPlayByNameAndReportTheirEnd) {
    testsupport::LogCapture log;
    auto& animator = object.AddComponent<SpriteAnimator>();
    animator.AddClip(MakeClip("Circle", 2, 10, ClipWrapMode::Once));
    animator.AddClip(MakeClip("Idle", 1, 10, ClipWrapMode::Loop));
    std::vector<std::string> completed;
    Subscription s = animator.AnimationCompleted.Subscribe([&](const std::string& n) { completed.push_back(n); });
    EXPECT_FALSE(animator.Play("Missing"));
    EXPECT_TRUE(log.Contains("no clip 'Missing'"));
    animator.Play("Circle");
    EXPECT_TRUE(animator.IsPlaying("Circle"));
    // The clip lasts 0.2 s, or 12 steps, so 30 steps leave ample time for a wrongly repeated event
    // to appear.
    Steps(30);
    EXPECT_EQ(completed, std::vector<std::string>{"Circle"}) << "raised once";
    EXPECT_FALSE(animator.IsPlaying());
    animator.Play("Idle");
    EXPECT_TRUE(animator.IsPlaying("Idle"));
    animator.Stop();
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(AnimationFixture, DefaultClipPlaysWhenTheObjectStarts) {
    auto& animator = object.AddComponent<SpriteAnimator>();
    animator.AddClip(MakeClip("Circle", 2, 10, ClipWrapMode::Loop));
    animator.SetDefaultClip("Circle");
    // Setting the default clip does not start it; the first step does.
    EXPECT_FALSE(animator.IsPlaying());
    Steps(1);
    EXPECT_TRUE(animator.IsPlaying("Circle"));
}

namespace {

struct AnimatorFixture : AnimationFixture {
    Animator& animator = object.AddComponent<Animator>();
    int happyStarts = 0, happyStops = 0;
    std::vector<std::string> entered;
    // Subscribes before Build adds any state, so the list also records the entry into the default
    // state. It is declared after the list it writes to and is therefore destroyed first.
    Subscription subscription = animator.StateChanged.Subscribe([this](const std::string& s) { entered.push_back(s); });

    // Idle plays a clip, Happy has only start and stop callbacks and a length of 0.5 s, and Ride
    // has neither. An empty source name means the transition applies from any state. Happy to Idle
    // has no condition and waits for the state's time to run out; the other transitions fire on
    // their condition alone.
    void Build() {
        animator.AddState(AnimatorState{"Idle", MakeClip("idle", 2, 10, ClipWrapMode::Loop), {}, {}, 0});
        animator.AddState(AnimatorState{"Happy", nullptr, [this] { ++happyStarts; }, [this] { ++happyStops; }, 0.5f});
        animator.AddState("Ride");
        animator.AddTransition({"", "Happy", {{AnimatorConditionKind::Trigger, "Happy_1"}}, false, 1});
        animator.AddTransition({"Happy", "Idle", {}, true, 1});
        animator.AddTransition({"Idle", "Ride", {{AnimatorConditionKind::IsTrue, "Ride"}}, false, 1});
        animator.AddTransition({"Ride", "Idle", {{AnimatorConditionKind::IsFalse, "Ride"}}, false, 1});
    }
};

} // namespace

TEST_F(AnimatorFixture, TriggersBoolsAndExitTimesMoveBetweenStates) {
    Build();
    EXPECT_EQ(animator.CurrentState(), "Idle") << "the first state is the default";
    EXPECT_EQ(Shown(), "idle0") << "a clip state shows its clip";

    animator.SetTrigger("Happy_1");
    Steps(1);
    EXPECT_EQ(animator.CurrentState(), "Happy");
    EXPECT_EQ(happyStarts, 1);
    EXPECT_FALSE(animator.IsTriggerSet("Happy_1")) << "consumed";
    Steps(1);
    EXPECT_EQ(happyStarts, 1) << "any-state transitions do not re-enter their own target";

    // Happy was entered two steps ago, so this goes just past the 30 steps that 0.5 s takes.
    Steps(30); // 0.5 s of tween state: its exit time
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(happyStops, 1);

    animator.SetBool("Ride", true);
    Steps(1);
    EXPECT_EQ(animator.CurrentState(), "Ride");
    animator.SetTrigger("Happy_1");
    Steps(1);
    EXPECT_EQ(animator.CurrentState(), "Happy") << "from any state";
    animator.SetSpeed(2);
    // At double speed 16 steps count as about 0.53 s, enough to leave Happy. The count is tight:
    // with Ride still set, Idle lasts a single step.
    Steps(16);
    EXPECT_EQ(animator.CurrentState(), "Idle") << "twice as fast";
    Steps(1);
    EXPECT_EQ(animator.CurrentState(), "Ride") << "the bool is still set";
    animator.SetBool("Ride", false);
    Steps(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Happy", "Idle", "Ride", "Happy", "Idle", "Ride", "Idle"}));
}

// Disabling runs the stop callback and clears the current state at once, and enabling enters the
// first state again instead of resuming Happy. No step is needed for either.
TEST_F(AnimatorFixture, DisablingStopsTheTweenStateAndEnablingStartsOver) {
    Build();
    EXPECT_TRUE(animator.Play("Happy"));
    EXPECT_FALSE(animator.Play("Nope"));
    animator.SetEnabled(false);
    EXPECT_EQ(happyStops, 1);
    EXPECT_EQ(animator.CurrentState(), "");
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorFixture, UnscaledAnimatorPlaysOnWhileGameTimeIsStopped) {
    Build();
    world.SetTimeScale(0);
    EXPECT_TRUE(animator.Play("Happy"));
    // 31 steps would be about 0.52 s, enough to leave Happy if its time were running.
    Steps(31);
    EXPECT_EQ(animator.CurrentState(), "Happy") << "scaled by default: stopped game time holds it";
    // Happy has no clip, so the renderer keeps the last sprite Idle gave it.
    EXPECT_EQ(Shown(), "idle0");

    animator.SetUpdateTime(TimeKind::Unscaled);
    Steps(31); // past the state's 0.5 s of real time
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // Six steps are 0.1 s, one frame of the clip, so idle1 shows that the clip follows unscaled
    // time too.
    Steps(6); // the idle clip runs at 10 frames a second
    EXPECT_EQ(Shown(), "idle1");
}
