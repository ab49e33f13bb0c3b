/*
 * Checks the connecting of points in order into a figure, from direct calls up to real finger
 * events. Board builds a figure with its sprites, lines and event counters; StartStroking connects
 * point 0 and makes point 1 the waiting one, and Reach then plays a finger arriving at a point.
 * Figure adds the test fixture, and Drawing adds a camera, colliders and the input component, so
 * that touches take the whole path through the input system. Animations are checked by stepping
 * 1/60 s frames to times around an expected change.
 */
#include "gameplay/mechanics/PointsConnectionSet.h"
#include "core/sprites/SpriteRendererUniversalSprite.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SlicedSpriteRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/mechanics/LineRendererPointsConnectionSegment.h"
#include "gameplay/mechanics/PointsConnectionInput.h"
#include "gameplay/mechanics/PointsConnectionSegment.h"
#include "support/FingerEvents.h"
#include "support/FrameSteps.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using engine::Color;
using engine::Vec3;
using gameplay::PointsConnectionSegmentState;
using State = gameplay::PointsConnectionSegmentStateData;

// The three looks share no colour, so a point left in the wrong state cannot pass a colour check
// by chance.
const Color InactiveInner{0.5f, 0.5f, 0.5f}, WaitingInner{1, 1, 0}, ConnectedInner{0, 1, 0};
const Color InactiveOutline{0.2f, 0.2f, 0.2f}, WaitingOutline{1, 0.5f, 0}, ConnectedOutline{0, 0.5f, 0};
constexpr float InactiveScale = 0.8f, WaitingScale = 1.1f, ConnectedScale = 1;

// A figure of points on a circle, each with a coloured inner and outline sprite on a scaled child, its
// line a two-point line renderer; frames run in the engine's order on the virtual step.
struct Board {
    engine::World world;
    // Takes its time from world, so world must stay declared first.
    engine::TweenEngine tweens{world.GetTime()};
    engine::GameObject* holder = nullptr;
    gameplay::PointsConnectionSet* set = nullptr;
    std::vector<gameplay::LineRendererPointsConnectionSegment*> points;
    std::vector<core::UniversalSprite*> inners, outlines;
    std::vector<engine::GameObject*> visuals;
    std::vector<engine::LineRenderer*> lines;
    // Raised by the subscriptions in Build. The last one counts OnStrokingCompleted, which the
    // animated tests see when the opening show ends, not when the figure is finished.
    int connected = 0, completed = 0, shown = 0;

    // Builds count points and runs one frame. A count of 0 is allowed: the loop is skipped, so the
    // division by count is never reached. Circled means the figure closes by returning to point 0.
    void Build(int count, bool circled = true) {
        engine::GameObject& o = world.CreateObject("Set");
        holder = &world.CreateObject("Points", &o.GetTransform());
        // Hidden before the points are added; starting the stroking is what makes them visible.
        holder->SetActive(false);
        set = &o.AddComponent<gameplay::PointsConnectionSet>();
        set->SetTweens(&tweens);
        set->SetSegmentsParent(holder);
        set->SetCircled(circled);
        // The order is inactive, waiting, connected.
        set->SetStates(State(InactiveScale, InactiveInner, InactiveOutline),
                       State(WaitingScale, WaitingInner, WaitingOutline),
                       State(ConnectedScale, ConnectedInner, ConnectedOutline));
        std::vector<gameplay::AbstractPointsConnectionSegment*> list;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& p = world.CreateObject("Point" + std::to_string(i), &holder->GetTransform());
            // Spreads the points evenly on a radius of 3. Four points stand at (3, 0), (0, 3),
            // (-3, 0) and (0, -3), which the finger tests rely on.
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            p.GetTransform().SetPosition({3 * std::cos(a), 3 * std::sin(a), 0});
            // The looks scale this child and not the point itself, so the line and the collider on
            // the point keep their size.
            engine::GameObject& visual = world.CreateObject("Visual", &p.GetTransform());
            engine::GameObject& in = world.CreateObject("Inner", &visual.GetTransform());
            in.AddComponent<engine::SpriteRenderer>();
            engine::GameObject& out = world.CreateObject("Outline", &visual.GetTransform());
            out.AddComponent<engine::SpriteRenderer>();
            auto& point = p.AddComponent<gameplay::LineRendererPointsConnectionSegment>();
            auto& line = p.AddComponent<engine::LineRenderer>();
            point.SetLineRenderer(&line);
            inners.push_back(&in.AddComponent<core::SpriteRendererUniversalSprite>(tweens));
            outlines.push_back(&out.AddComponent<core::SpriteRendererUniversalSprite>(tweens));
            point.SetVisuals(&visual, inners.back(), outlines.back());
            points.push_back(&point);
            visuals.push_back(&visual);
            lines.push_back(&line);
            list.push_back(&point);
        }
        // The order of the list is the order in which the points have to be connected.
        set->SetSegments(list);
        set->OnSegmentConnected.Subscribe(*set, [this] { ++connected; });
        set->OnSetCompleted.Subscribe(*set, [this] { ++completed; });
        set->OnStrokingCompleted.Subscribe(*set, [this] { ++shown; });
        Frame();
    }
    void Frame() { testsupport::StepWithTweens(world, tweens, 1); }
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(std::lround(s * 60)); i < n; ++i)
            Frame();
    }
    float ScaleOf(int i) const { return visuals[static_cast<std::size_t>(i)]->GetTransform().LocalScale().x; }
    PointsConnectionSegmentState StateOf(int i) const {
        return points[static_cast<std::size_t>(i)]->GetState();
    }
    // Drags to point i and touches it, as the input does each frame.
    void Reach(int i) {
        // The line follows the finger first and the touch comes second, as in a real drag. Neither
        // has an effect while the stroking is paused.
        set->SetDrawingPos(points[static_cast<std::size_t>(i)]->GetTransform().Position());
        set->Connect(*points[static_cast<std::size_t>(i)]);
    }
};

// Board itself knows nothing of the test framework, so a test can also create several boards, one
// for each case of a loop.
struct Figure : ::testing::Test, Board {};

TEST(PointsFigure, ClosedFigureCompletesOnTheFirstPointOpenOneOnTheLast) {
    struct Case {
        bool circled;
        int connectionsBeforeEnd;
    };
    // Point 0 is connected at the start, so a closed figure of 4 needs the touches 1, 2, 3, 0 and
    // an open one just 1, 2, 3.
    for (const Case c : {Case{true, 4}, Case{false, 3}}) {
        SCOPED_TRACE(c.circled ? "closed" : "open");
        Board f;
        f.Build(4, c.circled);
        f.set->StartStroking(false);
        EXPECT_TRUE(f.holder->ActiveSelf());
        for (int k = 1; k < c.connectionsBeforeEnd; ++k) {
            f.Reach(k % 4);
            EXPECT_FALSE(f.set->IsComplete);
        }
        EXPECT_EQ(f.connected, c.connectionsBeforeEnd - 1);
        // The remainder turns the fourth touch of the closed figure into point 0, while the open
        // one ends on point 3.
        f.Reach(c.connectionsBeforeEnd % 4);
        EXPECT_TRUE(f.set->IsComplete);
        EXPECT_EQ(f.completed, 1);
        EXPECT_EQ(f.connected, c.connectionsBeforeEnd - 1) << "the last connection completes instead";
        EXPECT_FALSE(f.set->IsStrokingActive());
        EXPECT_FALSE(f.holder->ActiveSelf());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.StateOf(i), PointsConnectionSegmentState::Connected) << i;
        // Touches after the end change nothing.
        f.Reach(1);
        EXPECT_EQ(f.completed, 1);
    }
}

TEST_F(Figure, OnlyTheNextPointConnects) {
    Build(5);
    set->StartStroking(false);
    Reach(1);
    ASSERT_EQ(set->CurrentIndex(), 1);
    // Covers the point already passed, the active point itself and the two beyond the next one;
    // point 2 is the one left out.
    for (int wrong : {0, 1, 3, 4}) {
        Reach(wrong);
        EXPECT_EQ(set->CurrentIndex(), 1) << wrong;
        EXPECT_EQ(StateOf(3), PointsConnectionSegmentState::Inactive);
    }
    EXPECT_EQ(connected, 1);
    // The first line stays fixed on point 1, whatever the finger does after.
    const Vec3 fixed = lines[0]->GetPosition(1);
    EXPECT_NEAR(points[0]->GetTransform().Position().x + fixed.x, points[1]->GetTransform().Position().x,
                1e-4);
    // Far outside the figure. The active line now starts at point 1, so the finished one must not
    // follow.
    set->SetDrawingPos({9, 9, 0});
    EXPECT_EQ(lines[0]->GetPosition(1), fixed);
    Reach(2);
    EXPECT_EQ(set->CurrentIndex(), 2);
}

TEST_F(Figure, EachStateShowsItsLook) {
    Build(3);
    set->StartStroking(false);
    // The change to a new look takes 0.3 s, so the colours and scales have settled here.
    Seconds(0.35);
    struct Case {
        int point;
        PointsConnectionSegmentState state;
        Color inner, outline;
        float scale;
    };
    for (const Case c :
         {Case{0, PointsConnectionSegmentState::Connected, ConnectedInner, ConnectedOutline, ConnectedScale},
          Case{1, PointsConnectionSegmentState::WaitingForConnect, WaitingInner, WaitingOutline,
               WaitingScale},
          Case{2, PointsConnectionSegmentState::Inactive, InactiveInner, InactiveOutline, InactiveScale}}) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(StateOf(c.point), c.state);
        EXPECT_EQ(inners[static_cast<std::size_t>(c.point)]->Color(), c.inner);
        EXPECT_EQ(outlines[static_cast<std::size_t>(c.point)]->Color(), c.outline);
        if (c.point != 1) {
            EXPECT_NEAR(ScaleOf(c.point), c.scale, 1e-4);
        } // point 1 pulses from here on
    }
    // No look belongs to None, so callers have to expect a null pointer for it.
    EXPECT_EQ(set->GetSegmentStateData(PointsConnectionSegmentState::None), nullptr);
}

TEST_F(Figure, TheWaitingPointPulsesOneBeatThenTwoBackToBack) {
    Build(3);
    set->StartStroking(false);
    // 0.3 s to its look, then beats of 0.5 s up and 0.5 s down: forwards one beat and a 1 s rest, backwards
    // a 1 s rest and a beat, so the rests and the beats pair up.
    const float peak = WaitingScale * set->PulseSize;
    struct Sample {
        double at;
        float scale;
    };
    double now = 0;
    // Beats run from 0.3 to 1.3 s, 3.3 to 4.3 s and 4.3 to 5.3 s, with peaks halfway at 0.8, 3.8
    // and 4.8 s. The rests from 1.3 to 3.3 s and from 5.3 to 7.3 s are twice the single rest,
    // because a backward pass begins where a forward one ends or the other way round. The next
    // beat peaks at 7.8 s.
    for (const Sample s : {Sample{0.3, WaitingScale}, Sample{0.8, peak}, Sample{1.3, WaitingScale},
                           Sample{2.3, WaitingScale}, Sample{2.8, WaitingScale}, Sample{3.8, peak},
                           Sample{4.3, WaitingScale}, Sample{4.8, peak}, Sample{5.3, WaitingScale},
                           Sample{5.8, WaitingScale}, Sample{6.8, WaitingScale}, Sample{7.8, peak}}) {
        // Steps just the difference to the previous sample, so the times in the table count from
        // the start of the stroking.
        Seconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(ScaleOf(1), s.scale, 0.02) << "at " << s.at;
    }
    EXPECT_TRUE(points[1]->IsPulsing());
    EXPECT_FALSE(points[0]->IsPulsing());
    EXPECT_FALSE(points[2]->IsPulsing());

    // Connected, it stops and settles on its new look; the next one takes the pulse.
    Reach(1);
    EXPECT_FALSE(points[1]->IsPulsing());
    EXPECT_TRUE(points[2]->IsPulsing());
    Seconds(0.35);
    EXPECT_NEAR(ScaleOf(1), ConnectedScale, 1e-4);
}

TEST_F(Figure, WithoutPulseTheWaitingPointKeepsStill) {
    Build(3);
    set->IsPulse = false;
    set->StartStroking(false);
    // A pulsing point would still be inside its first beat at 1.2 s, so the exact waiting scale
    // shows that no beat is running.
    Seconds(1.2);
    EXPECT_FALSE(points[1]->IsPulsing());
    EXPECT_NEAR(ScaleOf(1), WaitingScale, 1e-4);
}

TEST(PointsFigure, AnUnusablePulseIsLeftOutAndTheFigureStillWorks) {
    // Three delays that cannot be used, zero, negative and not a number, each with a good size;
    // then an infinite size with a good delay.
    for (const auto& [delay, size] :
         {std::pair{0.0f, 1.2f}, std::pair{-1.0f, 1.2f}, std::pair{NAN, 1.2f}, std::pair{1.0f, INFINITY}}) {
        SCOPED_TRACE(delay);
        Board f;
        f.Build(3);
        // Both values are set before the start, when the first waiting point would take up its
        // pulse.
        f.set->PulseDelay = delay;
        f.set->PulseSize = size;
        f.set->StartStroking(false);
        f.Seconds(1);
        EXPECT_FALSE(f.points[1]->IsPulsing());
        EXPECT_NEAR(f.ScaleOf(1), WaitingScale, 1e-4);
        f.Reach(1);
        EXPECT_EQ(f.set->CurrentIndex(), 1);
    }
}

TEST_F(Figure, StrokeStatusCountsConnectedPoints) {
    Build(4);
    EXPECT_EQ(set->GetStrokeStatus(), 0);
    set->StartStroking(false);
    // The starting point counts as connected at once, so one of four gives 0.25 before the finger
    // has moved.
    EXPECT_FLOAT_EQ(set->GetStrokeStatus(), 0.25f);
    Reach(1);
    EXPECT_FLOAT_EQ(set->GetStrokeStatus(), 0.5f);
    Reach(2);
    Reach(3);
    // Closes the figure on a point that was counted already, so the status ends at 4/4 and does
    // not go past 1.
    Reach(0);
    EXPECT_FLOAT_EQ(set->GetStrokeStatus(), 1);
}

TEST_F(Figure, ASetWithoutPointsStartsAndReportsNothingDone) {
    // With no points there is no active segment and nothing to divide by. The status stays 0, and
    // the drawing calls below must get by without a segment.
    Build(0);
    EXPECT_EQ(set->GetStrokeStatus(), 0);
    set->StartStroking(false);
    EXPECT_EQ(set->GetStrokeStatus(), 0);
    EXPECT_EQ(set->ActiveSegment(), nullptr);
    set->SetDrawingPos({1, 1, 0});
    set->ReleaseDrawing();
    set->StopStroking();
    EXPECT_FALSE(set->IsComplete);

    Board animated;
    animated.Build(0);
    animated.set->StartStroking(true);
    // The show of an empty set still reports its end once, so code waiting for that event is not
    // left hanging.
    animated.Seconds(0.5);
    EXPECT_EQ(animated.shown, 1);
    EXPECT_EQ(animated.set->GetStrokeStatus(), 0);
}

TEST_F(Figure, PointsOutliveTheirSet) {
    Build(3);
    set->StartStroking(false);
    Seconds(0.5);
    // Removes the set component but not the points, which is why the pointers in the board can
    // still be used below.
    set->Destroy();
    Frame();
    // A point must change its state and stop its pulse without reaching for the set that held the
    // looks.
    points[1]->SetConnected();
    points[2]->SetWaitingConnect();
    points[0]->StopPulse();
    Seconds(0.5);
    EXPECT_EQ(points[1]->GetState(), PointsConnectionSegmentState::Connected);
    EXPECT_NEAR(ScaleOf(0), 1, 1e-4); // no look left: the plain size
}

TEST_F(Figure, LiftingTheFingerDropsTheLineAndAPressDrawsItAgain) {
    Build(3);
    set->StartStroking(false);
    set->SetDrawingPos({1, 2, 0});
    const Vec3 origin = points[0]->GetTransform().Position();
    // Line positions are relative to the point they start from. Point 0 stands at (3, 0), so a
    // finger at (1, 2) gives (-2, 2).
    EXPECT_NEAR(lines[0]->GetPosition(1).x, 1 - origin.x, 1e-4);
    EXPECT_NEAR(lines[0]->GetPosition(1).y, 2 - origin.y, 1e-4);
    set->ReleaseDrawing();
    // Both ends then lie on the point, so the line has no length and cannot be seen.
    EXPECT_EQ(lines[0]->GetPosition(1), (Vec3{0, 0, 0}));
    set->SetDrawingPos({1, 2, 0});
    EXPECT_NEAR(lines[0]->GetPosition(1).y, 2 - origin.y, 1e-4);

    // Paused, the line collapses and follows nothing; resumed, it follows again.
    set->SetStrokingState(false);
    EXPECT_EQ(lines[0]->GetPosition(1), (Vec3{0, 0, 0}));
    set->SetDrawingPos({1, 2, 0});
    // While paused, even the right next point does not connect; the same touch counts once the
    // stroking is resumed.
    Reach(1);
    EXPECT_EQ(lines[0]->GetPosition(1), (Vec3{0, 0, 0}));
    EXPECT_EQ(set->CurrentIndex(), 0);
    set->SetStrokingState(true);
    Reach(1);
    EXPECT_EQ(set->CurrentIndex(), 1);
}

TEST(PointsFigure, AnimatedShowOfFivePointsTakesItsTime) {
    struct Case {
        bool withItem;
        double before;
    };
    // With an item picture: one frame, 0.3 s, then 5 x 0.1 + 0.25 s; without: only the points' part.
    for (const Case c : {Case{true, 1.0 / 60 + 0.3 + 0.75}, Case{false, 0.75}}) {
        SCOPED_TRACE(c.withItem ? "item" : "no item");
        Board f;
        f.Build(5);
        engine::SpriteRenderer* item = nullptr;
        if (c.withItem) {
            engine::GameObject& o = f.world.CreateObject("Item");
            item = &o.AddComponent<engine::SpriteRenderer>();
            // Neither the alpha nor the scale is 1, so the end of the show is proved to bring back
            // the picture's own values and not defaults.
            item->SetAlpha(0.8f);
            o.GetTransform().SetLocalScale({2, 2, 1});
            f.set->SetItemSprite(item);
        }
        f.set->StartStroking(true);
        EXPECT_NEAR(f.ScaleOf(4), 0, 1e-6);
        if (item) {
            EXPECT_EQ(item->Alpha(), 0);
            EXPECT_NEAR(item->GetTransform().LocalScale().x, 1, 1e-6);
        }
        // With the item this is 1 + 18 + 45 = 64 frames, without it 45.
        const int frames = static_cast<int>(std::lround(c.before * 60));
        // Stops one frame short of the expected end, where the show must still be running.
        for (int i = 0; i < frames - 1; ++i)
            f.Frame();
        EXPECT_FALSE(f.set->IsStrokingActive());
        EXPECT_EQ(f.shown, 0);
        // Two frames carry the show past its end, leaving one frame of slack for the hand-over
        // between animations.
        f.Frame();
        f.Frame();
        EXPECT_TRUE(f.set->IsStrokingActive());
        EXPECT_EQ(f.shown, 1);
        EXPECT_EQ(f.StateOf(0), PointsConnectionSegmentState::Connected);
        if (item) {
            EXPECT_NEAR(item->Alpha(), 0.8f, 1e-4);
            EXPECT_NEAR(item->GetTransform().LocalScale().x, 2, 1e-4);
        }
        // The show grows every point to full size; one still inactive keeps it until its state changes.
        f.Seconds(0.35);
        EXPECT_NEAR(f.ScaleOf(4), 1, 1e-4);
        EXPECT_NEAR(f.ScaleOf(0), ConnectedScale, 1e-4);
    }
}

// The sliced-sprite line turns its upward axis from the target back to the point and takes the distance as
// its height in pixels.
TEST(SlicedLine, PointsAwayFromTheTargetAndStretchesToIt) {
    engine::World world;
    engine::GameObject& p = world.CreateObject("Point");
    p.GetTransform().SetPosition({1, 1, 0});
    engine::GameObject& l = world.CreateObject("Line", &p.GetTransform());
    auto& sprite = l.AddComponent<engine::SlicedSpriteRenderer>();
    // The width of 20 has to survive, since pointing the line changes the height alone.
    sprite.SetDimensions({20, 0});
    auto& point = p.AddComponent<gameplay::PointsConnectionSegment>();
    point.SetLine(&l, &sprite);
    struct Case {
        Vec3 target;
        float rotation, height;
    };
    // From the point at (1, 1), the first target lies 3 units below, and its depth of 5 is
    // ignored: 3 units make 300 pixels at 100 to the unit. The second lies 2 units to the right,
    // the third 4 units above.
    for (const Case c : {Case{{1, -2, 5}, 0, 300}, Case{{3, 1, 0}, 90, 200}, Case{{1, 5, 0}, 180, 400}}) {
        point.SetTarget(c.target);
        // The remainder compares angles around the full turn, so -180 and 180 count as equal.
        EXPECT_NEAR(std::remainder(l.GetTransform().Rotation() - c.rotation, 360.0f), 0, 1e-3);
        EXPECT_NEAR(sprite.Dimensions().y, c.height, 1e-3);
        EXPECT_EQ(sprite.Dimensions().x, 20);
    }
    point.DisableLine();
    EXPECT_EQ(sprite.Dimensions().y, 0);
}

} // namespace

namespace {

// The figure under a camera, with a sheet the finger presses on and a collider on each point; touches go in
// as SDL finger events through the input system.
struct Drawing : ::testing::Test, Board {
    engine::InputSystem input;
    engine::Camera* camera = nullptr;
    gameplay::PointsConnectionInput* strokes = nullptr;

    // The points must exist before they can get colliders, so Build comes first. The stroking
    // starts last, without the show, and one step runs before the test begins.
    Drawing() {
        Build(4);
        engine::GameObject& cam = world.CreateObject("Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        set->SetCamera(camera);
        for (auto* p : points)
            p->Owner().AddComponent<engine::CircleCollider>(0.5f);
        engine::GameObject& sheet = world.CreateObject("Sheet");
        // Lies between the camera at z = -10 and the points at z = 0, and its 20 by 20 units cover
        // the whole figure of radius 3.
        sheet.GetTransform().SetPosition({0, 0, -1});
        sheet.AddComponent<engine::BoxCollider>(Vec3{20, 20, 0});
        auto& item = sheet.AddComponent<engine::UIItem>();
        strokes = &sheet.AddComponent<gameplay::PointsConnectionInput>();
        strokes->SetUIItem(&item);
        strokes->SetStrokeSet(set);
        set->StartStroking(false);
        Step();
    }
    void Step() {
        engine::FrameParts parts;
        parts.input = [this] { input.Update(world); };
        parts.tweens = &tweens;
        engine::RunFrame(world, 1.0 / 60, parts);
    }
    // One frame for each event, so a press, a move and a lift are never merged into the same step.
    void Finger(Uint32 type, engine::Vec2 at) {
        testsupport::SendFinger(input, world, *camera, type, at);
        Step();
    }
    // Indexes wrap round, so point 4 is point 0 again and a loop can include the closing side.
    engine::Vec2 At(int i) const {
        return points[static_cast<std::size_t>(i % 4)]->GetTransform().Position().XY();
    }
    // A slow slide from one point to another, in steps short enough to cross each point's collider.
    void Slide(engine::Vec2 from, engine::Vec2 to) {
        // The longest slide used, across the figure, is 6 units, which makes 0.3 a step. That is
        // well below the collider's width of 1, so no point is jumped over.
        for (int k = 1; k <= 20; ++k) {
            const float t = static_cast<float>(k) / 20;
            Finger(SDL_FINGERMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
};

TEST_F(Drawing, ADragRoundTheFigureClosesIt) {
    Finger(SDL_FINGERDOWN, At(0));
    EXPECT_TRUE(strokes->IsPressed());
    // Past point 2 first: it is not the next one, so nothing connects on the way.
    Slide(At(0), At(2));
    EXPECT_EQ(set->CurrentIndex(), 0);
    // Arrives at point 1 from the far side; what counts is which point is touched, not the way the
    // finger came.
    Slide(At(2), At(1));
    EXPECT_EQ(set->CurrentIndex(), 1);
    // Slides 1 to 2, 2 to 3 and 3 to 0, the last of which completes the figure.
    for (int i = 1; i < 4; ++i)
        Slide(At(i), At(i + 1));
    EXPECT_TRUE(set->IsComplete);
    EXPECT_EQ(completed, 1);
    // The closing touch raises completed instead of connected, so four touches give three
    // connections.
    EXPECT_EQ(connected, 3);
    Finger(SDL_FINGERUP, At(0));
    EXPECT_FALSE(strokes->IsPressed());
}

TEST_F(Drawing, LiftingMidwayDropsTheLineAndTheNextPressDrawsFromTheActivePoint) {
    Finger(SDL_FINGERDOWN, At(0));
    Slide(At(0), At(1));
    ASSERT_EQ(set->CurrentIndex(), 1);
    // Halfway between (0, 3) and (-3, 0), at (-1.5, 1.5). That is about 2.1 units from either
    // point, outside both colliders, so nothing connects there.
    const engine::Vec2 midway{(At(1).x + At(2).x) / 2, (At(1).y + At(2).y) / 2};
    Slide(At(1), midway);
    EXPECT_GT(std::hypot(lines[1]->GetPosition(1).x, lines[1]->GetPosition(1).y), 1);
    Finger(SDL_FINGERUP, midway);
    EXPECT_EQ(lines[1]->GetPosition(1), (Vec3{0, 0, 0}));
    EXPECT_FALSE(strokes->IsPressed());

    // The press lands on the sheet and not on a point, yet drawing goes on from point 1, because
    // the progress is kept when the finger lifts.
    Finger(SDL_FINGERDOWN, midway);
    Step();
    // Measured from point 1, the finger is at (-1.5, -1.5).
    EXPECT_NEAR(lines[1]->GetPosition(1).x, midway.x - At(1).x, 1e-3);
    EXPECT_NEAR(lines[1]->GetPosition(1).y, midway.y - At(1).y, 1e-3);
    Slide(midway, At(2));
    EXPECT_EQ(set->CurrentIndex(), 2);
}

TEST_F(Drawing, ADisabledInputDrawsNothing) {
    strokes->SetEnabled(false);
    Finger(SDL_FINGERDOWN, At(0));
    Slide(At(0), At(1));
    EXPECT_FALSE(strokes->IsPressed());
    EXPECT_EQ(set->CurrentIndex(), 0);
    EXPECT_EQ(lines[0]->GetPosition(1), (Vec3{0, 0, 0}));
    // Lifted while the input is still disabled, so the drag after enabling starts with a fresh
    // press.
    Finger(SDL_FINGERUP, At(1));

    strokes->SetEnabled(true);
    Finger(SDL_FINGERDOWN, At(0));
    Slide(At(0), At(1));
    EXPECT_EQ(set->CurrentIndex(), 1);
}

} // namespace
