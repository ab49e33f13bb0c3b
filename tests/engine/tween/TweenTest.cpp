/*
 * Checks the life of a single tween from its making through delay, start, loops and end, along
 * with the controls and callbacks that act on it. Tweens advance when the fixture steps a frame,
 * except that calls such as Complete and Restart write the value at once. Many tests loop over a
 * table of cases in one world, so each pass resets the values and log it relies on. Interim values
 * are compared with a tolerance, but landing values must match exactly.
 */
#include "TweenFixture.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <functional>
#include <limits>

using namespace engine;
using tweentest::Frame;
using tweentest::Target;
using tweentest::TweenFixture;

namespace {

// The action receives the handle, the engine and the target, so one table can cover stopping
// through any of them. The flags state what must be seen afterwards.
struct EndCase {
    const char* name;
    std::function<void(Tween&, TweenEngine&, Target&)> end;
    bool completes;  // the completion callback runs, once
    bool landsOnEnd; // the value is the end value afterwards
    bool killRuns;   // the kill callback runs
};

// Every way a tween can stop, stopped half-way through a 1 s tween from 0 to 10.
const EndCase EndCases[] = {
    {"Kill", [](Tween& t, TweenEngine&, Target&) { t.Kill(); }, false, false, true},
    {"KillAllOfTarget", [](Tween&, TweenEngine& e, Target& o) { e.KillAll(o); }, false, false, true},
    {"KillAll", [](Tween&, TweenEngine& e, Target&) { e.KillAll(); }, false, false, true},
    {"KillWithCompletion", [](Tween& t, TweenEngine&, Target&) { t.Kill(true); }, true, true, true},
    {"KillAllOfTargetWithCompletion", [](Tween&, TweenEngine& e, Target& o) { e.KillAll(o, true); }, true,
     true, true},
    {"Complete", [](Tween& t, TweenEngine&, Target&) { t.Complete(); }, true, true, true},
    {"CompleteTwice",
     [](Tween& t, TweenEngine&, Target&) {
         // The first call ends the tween. The others reach a dead handle and must not run the
         // callbacks again.
         t.Complete();
         t.Complete();
         t.Kill(true);
     },
     true, true, true},
};

} // namespace

TEST_F(TweenFixture, KilledTweensNeverCompleteUnlessKilledWithCompletion) {
    for (const auto& c : EndCases) {
        SCOPED_TRACE(c.name);
        log.clear();
        target.value = 0;
        // The handle is kept so that the case can stop this tween and IsActive can be asked
        // afterwards.
        Tween t = Value(10, 1.0).SetEase(Ease::Linear);
        Record(t, "t");
        Steps(30);
        c.end(t, tweens, target);
        // Read right after the stop: a completing end must have written 10 by now, without waiting
        // for a frame.
        const float atStop = target.value;
        // Twice the full duration, long enough for a tween that wasn't really stopped to show
        // itself.
        Steps(120);
        EXPECT_EQ(Count("t:complete"), c.completes ? 1 : 0);
        EXPECT_EQ(Count("t:kill"), c.killRuns ? 1 : 0);
        EXPECT_EQ(target.value, c.landsOnEnd ? 10.0f : atStop);
        EXPECT_NEAR(atStop, c.landsOnEnd ? 10.0f : 5.0f, 0.01f);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(tweens.IsTweening(target));
    }
}

TEST_F(TweenFixture, KillWithCompletionBeforeTheDelayEndsStillStartsAndLands) {
    target.value = 2;
    // The delay is far longer than the single step below, so the tween has not started when it is
    // killed.
    Tween t = Value(10, 1.0).SetDelay(5);
    Record(t, "t");
    Step();
    target.value = 4; // read when the tween starts, which the completion forces now
    t.Kill(true);
    EXPECT_EQ(target.value, 10.0f);
    // A forced completion runs the start callback too, ahead of the other two.
    EXPECT_EQ(log, (std::vector<std::string>{"t:start", "t:complete", "t:kill"}));
}

TEST_F(TweenFixture, CallbacksRunInOrderOnceEach) {
    int updates = 0;
    Tween t = Value(1, 0.1).SetDelay(0.05).OnUpdate([&] { ++updates; });
    Record(t, "t");
    // Two frames are about 0.033 s, still short of the 0.05 s delay.
    Steps(2);
    EXPECT_TRUE(log.empty()) << "nothing runs during the delay";
    Steps(20);
    EXPECT_EQ(log, (std::vector<std::string>{"t:start", "t:complete", "t:kill"}));
    // Frame 3 starts the tween and frame 9 completes it. Both count as updates, which makes 7.
    EXPECT_EQ(updates, 7); // frames at 0.05, 0.0667, ... 0.15 s
}

// A count of -1 loops without end, and 0 is expected to act like 1.
struct LoopCase {
    const char* name;
    LoopType type;
    int count;
    double seconds; // time played, for a 1 s tween from 0 to 10, linear
    float value;
    bool complete;
};

TEST_F(TweenFixture, LoopsRestartOrYoyoWithACount) {
    // Whole seconds give the finished loops and the fraction the place in the current one. Yoyo
    // runs backwards in every second loop: after 101.25 s, 101 loops are done, so the next goes
    // back from 10 and stands at 7.5.
    const LoopCase cases[] = {
        {"restart mid second loop", LoopType::Restart, 3, 1.25, 2.5f, false},
        {"yoyo mid second loop", LoopType::Yoyo, 3, 1.25, 7.5f, false},
        {"yoyo mid third loop", LoopType::Yoyo, 3, 2.5, 5.0f, false},
        {"restart done", LoopType::Restart, 2, 3.0, 10.0f, true},
        {"yoyo even count ends at the start", LoopType::Yoyo, 2, 3.0, 0.0f, true},
        {"yoyo odd count ends at the end", LoopType::Yoyo, 3, 4.0, 10.0f, true},
        {"endless restart never ends", LoopType::Restart, -1, 100.25, 2.5f, false},
        {"endless yoyo never ends", LoopType::Yoyo, -1, 101.25, 7.5f, false},
        {"zero reads as one", LoopType::Yoyo, 0, 2.0, 10.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The endless cases are still running here. They would go on writing target and hold a
        // reference to the previous pass's step counter, so they must go before the next frame.
        tweens.KillAll();
        log.clear();
        target.value = 0;
        int steps = 0;
        Tween t =
            Value(10, 1.0).SetEase(Ease::Linear).SetLoops(c.count, c.type).OnStepComplete([&] { ++steps; });
        Record(t, "t");
        Steps(FramesOf(c.seconds));
        EXPECT_NEAR(target.value, c.value, 1e-3f);
        // The tolerance is for values caught mid loop. A finished tween has to hit its end to the
        // bit.
        if (c.complete) {
            EXPECT_EQ(target.value, c.value) << "lands exactly";
        }
        EXPECT_EQ(Count("t:complete"), c.complete ? 1 : 0);
        // A finished tween reports each of its loops, with a count of 0 taken as 1. A running one
        // has finished as many as the whole seconds played.
        EXPECT_EQ(steps, c.complete ? std::max(1, c.count) : static_cast<int>(c.seconds));
        // A finished tween is removed, and a dead handle reports 0 loops.
        EXPECT_EQ(t.CompletedLoops(), c.complete ? 0 : static_cast<long long>(c.seconds))
            << "gone once complete";
    }
}

TEST_F(TweenFixture, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    Tween yoyo = Value(10, 1.0).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Record(yoyo, "t");
    Steps(FramesOf(1.5)); // going back, in the second loop
    yoyo.Complete();
    // The second loop runs from 10 back to 0, so its end is the start value, not the 10 passed to
    // Value.
    EXPECT_EQ(target.value, 0.0f);
    EXPECT_EQ(Count("t:complete"), 1);
}

// The numbers are picked to round badly, since from + (to - from) in float need not give back to
// exactly.
struct ExactCase {
    const char* name;
    float from, to;
    double duration;
    Ease ease;
    double dt; // frame lengths that do not divide the duration
};

TEST_F(TweenFixture, TweensLandExactlyOnTheirEndValues) {
    const ExactCase cases[] = {
        {"tenths", 0.1f, 0.7f, 0.3, Ease::Linear, 1.0 / 60},
        {"thirds", 1.0f / 3, 2.0f / 3, 0.7, Ease::OutQuad, 1.0 / 61},
        {"large", 1234.567f, -98765.43f, 1.1, Ease::InOutSine, 1.0 / 33},
        {"overshooting", -0.3f, 0.9f, 0.5, Ease::OutBack, 1.0 / 47},
        {"springy", 7.77f, 7.78f, 0.9, Ease::OutElastic, 1.0 / 29},
        {"longer than the frame", 0.2f, 0.6f, 0.001, Ease::InExpo, 1.0 / 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target.value = c.from;
        // The components run in opposite directions, so each is checked against its own end value.
        target.point = {c.from, c.to, c.from};
        target.color = {c.from, c.from, c.from, c.from};
        Value(c.to, c.duration).SetEase(c.ease);
        Point({c.to, c.from, c.to}, c.duration).SetEase(c.ease);
        Target* o = &target;
        tweens
            .To(
                target, [o] { return o->color; }, [o](Color v) { o->color = v; },
                Color{c.to, c.to, c.to, c.to}, c.duration)
            .SetEase(c.ease);
        // A yoyo with an even count ends where it began, exactly.
        Target back;
        // Local to this pass and referred to by the tween, so the steps below must be enough to
        // finish all four loops.
        back.value = c.from;
        Value(c.to, c.duration, &back).SetEase(c.ease).SetLoops(4, LoopType::Yoyo);
        // Four loops, plus two frames because the cast cuts off a part frame: 0.7 * 4 * 61 = 170.8
        // becomes 170, then 172.
        Steps(static_cast<int>(c.duration * 4 / c.dt) + 2, c.dt);
        EXPECT_EQ(target.value, c.to);
        EXPECT_EQ(target.point, (Vec3{c.to, c.from, c.to}));
        EXPECT_EQ(target.color, (Color{c.to, c.to, c.to, c.to}));
        EXPECT_EQ(back.value, c.from);
        EXPECT_EQ(tweens.TotalActive(), 0u);
    }
}

TEST_F(TweenFixture, AZeroDurationTweenLandsOnItsFirstUpdate) {
    Tween t = Value(3, 0);
    Record(t, "t");
    // Making the tween writes nothing, even when it has no duration. The first update does.
    EXPECT_EQ(target.value, 0.0f);
    Step();
    EXPECT_EQ(target.value, 3.0f);
    EXPECT_EQ(Count("t:complete"), 1);
}

TEST_F(TweenFixture, AnAuthoredCurveEasesTheTween) {
    // Most of the way in the first half of the time, then the rest.
    Value(10, 1.0).SetEase(EaseCurve::Linear({{0, 0}, {0.5f, 0.8f}, {1, 1}}));
    Steps(30);
    EXPECT_NEAR(target.value, 8.0f, 1e-3f);
    Steps(15);
    // At 0.75 s the curve is midway between its keys 0.8 and 1, which gives 0.9.
    EXPECT_NEAR(target.value, 9.0f, 1e-3f);
    Steps(15);
    EXPECT_EQ(target.value, 10.0f);
}

// The tween is built by a function so that it is made inside the loop, after the values are reset.
struct SpeedCase {
    const char* name;
    std::function<Tween(TweenFixture&)> make;
    double duration;
};

TEST_F(TweenFixture, SpeedBasedDurationIsDistanceOverSpeedWhenTheTweenStarts) {
    // The second argument of Value and Point is read as a speed once SetSpeedBased is applied: 10
    // / 5 = 2 s, and for the vector a length of 5 / 5 = 1 s. A relative end is itself the
    // distance, so 3 / 2 = 1.5 s.
    const SpeedCase cases[] = {
        {"float", [](TweenFixture& f) { return f.Value(10, 5); }, 2.0},
        {"float backwards", [](TweenFixture& f) { return f.Value(-20, 10); }, 2.0},
        {"vector",
         [](TweenFixture& f) {
             return f.Point({3, 4, 0}, 5);
         },
         1.0},
        {"relative", [](TweenFixture& f) { return f.Value(3, 2).SetRelative(); }, 1.5},
        {"no distance", [](TweenFixture& f) { return f.Value(0, 2); }, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tweens.KillAll();
        target.value = 7; // what it is when made; the tween starts from where it is after the delay
        target.point = {};
        Tween t = c.make(*this).SetSpeedBased().SetDelay(0.5).SetEase(Ease::Linear);
        // Moved during the delay. Measured from the 7 above, the first case would last 3 / 5 = 0.6
        // s instead of 2.
        target.value = 0;
        // The duration is checked after the delay because it depends on the value at the start.
        Steps(FramesOf(0.5));
        EXPECT_DOUBLE_EQ(t.Duration(), c.duration);
        const int frames = FramesOf(c.duration);
        // Skipped for the case without distance, which has no running stretch to look at.
        if (frames > 1) {
            Steps(frames - 1);
            EXPECT_TRUE(t.IsPlaying());
        }
        Steps(1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenFixture, TimeScaleSlowsScaledTweensOnly) {
    Target other;
    Tween scaled = Value(10, 1.0).SetEase(Ease::Linear);
    Tween unscaled = Value(10, 1.0, &other).SetEase(Ease::Linear).SetUpdate(true);
    // 30 frames are 0.5 s of real time but 0.25 s of scaled time, hence 2.5 against 5.
    world.SetTimeScale(0.5);
    Steps(30);
    EXPECT_NEAR(target.value, 2.5f, 1e-3f);
    EXPECT_NEAR(other.value, 5.0f, 1e-3f);
    world.SetTimeScale(0);
    Steps(30);
    EXPECT_NEAR(target.value, 2.5f, 1e-3f);
    // The unscaled tween has had its full second and landed while the world stood still.
    EXPECT_EQ(other.value, 10.0f);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_FALSE(unscaled.IsActive());
}

TEST_F(TweenFixture, PauseHoldsAndPlayResumesFromTheSamePoint) {
    Tween t = Value(10, 1.0).SetEase(Ease::Linear);
    Steps(15);
    t.Pause();
    Steps(60);
    EXPECT_NEAR(target.value, 2.5f, 1e-3f);
    // A paused tween still counts as being on its target. Passing true asks for playing ones
    // alone.
    EXPECT_TRUE(tweens.IsTweening(target));
    EXPECT_FALSE(tweens.IsTweening(target, true));
    EXPECT_EQ(tweens.TotalPlaying(), 0);
    t.Play();
    Steps(15);
    // Half-way after 15 + 15 played frames. The 60 paused ones don't count.
    EXPECT_NEAR(target.value, 5.0f, 1e-3f);
    EXPECT_EQ(tweens.TotalPlaying(), 1);
}

TEST_F(TweenFixture, RestartReturnsToTheStartValuesAndPlaysTheDelayAgain) {
    target.value = 1;
    // Without SetAutoKill(false) the tween would be gone on completion and Restart would have
    // nothing to act on.
    Tween t = Value(11, 1.0).SetEase(Ease::Linear).SetDelay(0.5).SetAutoKill(false);
    Record(t, "t");
    Steps(FramesOf(2.0));
    EXPECT_EQ(target.value, 11.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive()) << "kept for a restart";
    t.Restart();
    // The start value is back at once, before any frame is stepped.
    EXPECT_EQ(target.value, 1.0f);
    Steps(FramesOf(0.75));
    // 0.5 s of the 0.75 goes to the repeated delay. The remaining quarter gives 1 + 10 * 0.25 =
    // 3.5.
    EXPECT_NEAR(target.value, 3.5f, 1e-3f);
    Steps(FramesOf(1.0));
    // A restart runs the completion again but not the start callback, and with no automatic kill
    // there is no kill entry.
    EXPECT_EQ(Count("t:start"), 1);
    EXPECT_EQ(Count("t:complete"), 2);
    EXPECT_EQ(Count("t:kill"), 0);
}

TEST_F(TweenFixture, RelativeMovesAddToTheValueAtTheStart) {
    target.value = 4;
    Value(-1, 1.0).SetRelative();
    Steps(60);
    // The end is 4 + -1 = 3, not the -1 itself.
    EXPECT_EQ(target.value, 3.0f);
}

struct RotationCase {
    const char* name;
    float from, to;
    RotateMode mode;
    bool relative;
    float halfway, end;
};

TEST_F(TweenFixture, RotationsGoTheShortWayOrBeyond360) {
    // Fast turns 0 to 270 by -90, so half-way is -45, and then lands on the angle as given, 270
    // and not -90. From 350 to 20 it adds 30 and passes 365. A relative angle keeps its full size
    // even with Fast: 30 - 360 = -330, half-way -150.
    const RotationCase cases[] = {
        {"short way round", 0, 270, RotateMode::Fast, false, -45, 270},
        {"short way forward", 350, 20, RotateMode::Fast, false, 365, 20},
        {"two turns", 0, 720, RotateMode::FastBeyond360, false, 360, 720},
        {"relative full turn back", 30, -360, RotateMode::Fast, true, -150, -330},
        {"relative beyond a turn", 0, 540, RotateMode::Fast, true, 270, 540},
    };
    GameObject& o = world.CreateObject("o");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own starting angle, as the object is shared between them.
        o.GetTransform().SetLocalRotation(c.from);
        tweens.LocalRotate(o.GetTransform(), c.to, 1.0, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        Steps(30);
        EXPECT_NEAR(o.GetTransform().LocalRotation(), c.halfway, 1e-3f);
        Steps(30);
        EXPECT_EQ(o.GetTransform().LocalRotation(), c.end);
    }
}

TEST_F(TweenFixture, TransformShortcutsMoveScaleAndFindTheirTransform) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.GetTransform());
    GameObject& other = world.CreateObject("other");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    Transform& t = child.GetTransform();
    t.SetLocalPosition({1, 2, 3});
    tweens.Move(t, {0, 0, 0}, 1.0); // in world space, under a moved parent
    tweens.ScaleY(t, 3, 1.0);       // one axis; the others stay as they are
    tweens.LocalMoveZ(other.GetTransform(), 5, 1.0);
    EXPECT_TRUE(tweens.IsTweening(t));
    EXPECT_FALSE(tweens.IsTweening(child)) << "found by the transform, not the object";
    Steps(60);
    // With the parent at (10, 0, 0), the child reaches the world origin only if its local x goes
    // to -10.
    EXPECT_EQ(t.Position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(t.LocalScale(), (Vec3{1, 3, 1}));
    EXPECT_EQ(other.GetTransform().LocalPosition(), (Vec3{0, 0, 5}));
    EXPECT_FALSE(tweens.IsTweening(t));
}

TEST_F(TweenFixture, KillAllOfATargetLeavesOthersAlone) {
    Target other;
    Value(10, 1.0);
    // An endless tween on the same target, which must be counted and killed like the finite one.
    Value(10, 1.0).SetLoops(-1);
    Tween kept = Value(10, 1.0, &other);
    EXPECT_EQ(tweens.KillAll(target), 2);
    EXPECT_FALSE(tweens.IsTweening(target));
    EXPECT_TRUE(tweens.IsTweening(other));
    Steps(60);
    // The kill came before the first step, so neither tween wrote anything.
    EXPECT_EQ(target.value, 0.0f);
    EXPECT_EQ(other.value, 10.0f);
}

TEST_F(TweenFixture, CallbacksMayKillAndMakeTweensDuringUpdate) {
    // The callbacks use these by reference, so they must stay in scope for as long as frames are
    // stepped.
    Target victimTarget, made;
    Tween victim, madeTween;
    Tween killer = Value(1, 0.5).OnComplete([&] {
        victim.Kill();
        madeTween = Value(6, 1.0, &made).SetEase(Ease::Linear).OnStart([this] { log.push_back("made"); });
    });
    // Made after the killer, so this update reaches it after the kill.
    victim = Value(10, 1.0, &victimTarget).OnUpdate([&] { log.push_back("victim"); });
    // One frame short of the killer's 0.5 s, so the next step is the one that completes it.
    Steps(29);
    const float victimAt = victimTarget.value;
    // The victim has logged every frame so far. Clearing shows whether it steps once more.
    log.clear();
    Step(); // the killer completes
    EXPECT_TRUE(log.empty()) << "a tween killed in a callback never steps again";
    EXPECT_EQ(victimTarget.value, victimAt);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(made.value, 0.0f) << "a tween made in a callback waits for the next update";
    EXPECT_TRUE(madeTween.IsPlaying());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"made"}));
    // One frame of a 1 s tween to 6 is 6 / 60 = 0.1, with no catching up for the frame it was made
    // in.
    EXPECT_NEAR(made.value, 6 * Frame, 1e-5) << "and then steps a whole frame";
}

TEST_F(TweenFixture, CompletionCanBeWrappedAndCallbacksReplacedFromInsideThemselves) {
    Tween t = Value(1, 0.1).OnComplete([&] { log.push_back("first"); });
    auto previous = t.OnCompleteCallback();
    // The earlier callback is captured by value and called from the new one. Setting a callback
    // replaces the old one, so without this "first" would be lost.
    t.OnComplete([&, previous] {
        previous();
        log.push_back("wrapped");
    });
    int updates = 0;
    t.OnUpdate([&, note = std::string("replaced")] {
        // Replaces the callback that is running right now. Its captured note is still used
        // afterwards.
        t.OnUpdate([&] { ++updates; });
        log.push_back(note); // the running callback, and what it holds, outlive its replacement
    });
    Steps(10);
    EXPECT_EQ(log, (std::vector<std::string>{"replaced", "first", "wrapped"}));
    // 0.1 s is 6 frames: the first ran the original callback and the other 5 its replacement.
    EXPECT_EQ(updates, 5);
}

TEST_F(TweenFixture, DeadHandlesDoNothing) {
    Tween empty;
    // A handle that was never given a tween takes the whole chain of calls without effect.
    empty.SetLoops(3).Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Duration(), 0.0);
    Tween t = Value(1, 0.1);
    // Past the tween's 6 frames, so it has completed and been removed.
    Steps(10);
    EXPECT_FALSE(t);
    // Restarting through the dead handle must not bring the tween back.
    t.Restart().Play();
    Steps(10);
    EXPECT_EQ(tweens.TotalActive(), 0u);
}
