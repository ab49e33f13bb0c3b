/*
 * Steps scaled, rotated, moved and speed-changing components frame by frame and compares what they
 * did to their object with values worked out by hand. Time advances only through Frame(), at 60
 * frames a second, so 15 frames stand for 0.25 s and each expectation belongs to one exact moment.
 * The press tests send finger events through the input fixture, and an event takes effect in the
 * next frame. Random speeds come from a shared generator that is seeded first and reset at the
 * end.
 */
#include "core/ui/AnimatorRandomSpeedModifier.h"
#include "core/ui/EquationOfLine.h"
#include "core/ui/Pulse.h"
#include "core/ui/PulseObject.h"
#include "core/ui/RotateIconLoad.h"
#include "core/ui/SkyMoveAnimation.h"
#include "core/utils/Random.h"
#include "engine/input/InputFixture.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr float Eps = 1e-3f;

struct SceneBehavioursTest : InputFixture {
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    float ScaleX(const engine::GameObject& o) const { return o.GetTransform().LocalScale().x; }
};

} // namespace

TEST_F(SceneBehavioursTest, PulseObjectGoesOutAndBackAfterItsDelayAndRepeats) {
    engine::GameObject& o = world.CreateObject("pulse");
    auto& pulse = o.AddComponent<core::PulseObject>();
    pulse.FinishScale = 2;
    pulse.Duration = 0.5f;
    pulse.StartDelay = 0.25f;
    pulse.DelayBetweenPulse = 0.25f;
    Frames(15); // the start delay, plus the frame that starts it
    EXPECT_NEAR(ScaleX(o), 1, Eps);
    Frames(15); // half way out: the in-out ease is at one half
    EXPECT_NEAR(ScaleX(o), 1.5f, 0.05f);
    Frames(15); // out
    EXPECT_NEAR(ScaleX(o), 2, 0.05f);
    Frames(30); // back
    EXPECT_NEAR(ScaleX(o), 1, 0.05f);
    Frames(30); // the pause between pulses, then half way out again
    // The nominal value is 1.5: 15 frames of pause, then 15 of the 30 frames outwards. The loose
    // bound only has to show that a second pulse is under way.
    EXPECT_GT(ScaleX(o), 1.3f);
    EXPECT_TRUE(pulse.IsPulsing());
}

TEST_F(SceneBehavioursTest, APressPausesThePulseWhereItIsAndTheReleaseResumesFromThere) {
    engine::UIItem& item = Item("button", {0, 0, 0});
    engine::GameObject& o = item.Owner();
    auto& pulse = o.AddComponent<core::PulseObject>();
    pulse.SetUiItem(&item);
    pulse.SetEnabled(false); // the item is heard from the next enable
    pulse.SetEnabled(true);
    pulse.Duration = 1;
    Frames(20);
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    // The scale is read after the frame that delivers the press, so the exact comparison 30 frames
    // later starts from the value the pause froze.
    const float paused = ScaleX(o);
    EXPECT_TRUE(pulse.IsPaused());
    Frames(30);
    EXPECT_EQ(ScaleX(o), paused);

    Finger(SDL_FINGERUP, 1, {0, 0});
    Frame();
    // The first frame delivers the release and this one gives the pulse time to move. A restart
    // would fall back towards the start scale, and a pulse that had kept counting through the 30
    // paused frames would jump past the 0.02 limit.
    Frame();
    EXPECT_GT(ScaleX(o), paused);
    EXPECT_LT(ScaleX(o) - paused, 0.02f) << "resumed from the same point, not restarted or jumped";
}

TEST_F(SceneBehavioursTest, PulseStopDuringAPauseReturnsToTheStartScaleInAFifthOfASecond) {
    engine::UIItem& item = Item("button", {0, 0, 0});
    engine::GameObject& o = item.Owner();
    // A start scale other than 1 shows that stopping returns to the object's own scale, the one
    // StartScale() reports, and not to a fixed 1.
    o.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto& pulse = o.AddComponent<core::PulseObject>();
    pulse.SetUiItem(&item);
    pulse.SetEnabled(false);
    pulse.SetEnabled(true);
    Frames(30);
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    // Without a clear distance from 0.5 the way back would prove nothing, so the test ends here if
    // the pulse has not grown enough.
    ASSERT_GT(ScaleX(o), 0.6f);
    pulse.PulseStop();
    // A fifth of a second is 12 frames: after 6 the scale must still be above 0.5, after 12 it
    // must have arrived.
    Frames(6);
    EXPECT_GT(ScaleX(o), 0.5f + Eps) << "still on its way";
    Frames(6);
    EXPECT_NEAR(ScaleX(o), 0.5f, Eps);
    EXPECT_EQ(o.GetTransform().LocalScale(), pulse.StartScale());
    Finger(SDL_FINGERUP, 1, {0, 0});
    Frames(30);
    EXPECT_NEAR(ScaleX(o), 0.5f, Eps) << "a stopped pulse stays stopped";
}

TEST_F(SceneBehavioursTest, EndlessLoopsFollowTheirPeriods) {
    engine::GameObject& breathing = world.CreateObject("pulse");
    auto& pulse = breathing.AddComponent<core::Pulse>();
    pulse.MaxSize = 2;
    pulse.TimePulse = 0.5f;

    engine::GameObject& spinner = world.CreateObject("spinner");
    spinner.AddComponent<core::RotateIconLoad>();

    engine::GameObject& cloud = world.CreateObject("cloud");
    cloud.GetTransform().SetLocalPosition({-4, 1, 0});
    auto& sky = world.CreateObject("sky").AddComponent<core::SkyMoveAnimation>();
    sky.SetCloud(&cloud);
    sky.Offset = 4;
    sky.Movetime = 2;

    Frames(15); // 0.25 s: each starts and takes its first step in the first frame
    // The pulse is linear, hence the tight tolerance: half of the 0.5 s from 1 to 2 gives 1.5, and
    // 0.75 s is the same point on the way back.
    EXPECT_NEAR(ScaleX(breathing), 1.5f, Eps);
    // 125 degrees in 0.25 s is 500 a second, so a turn takes 0.72 s. At 0.75 s the remaining 0.03
    // s gives 15 degrees.
    EXPECT_NEAR(spinner.GetTransform().LocalRotation(), 125, 0.1f);
    // One unit in 0.25 s is 4 a second, or 8 units, twice Offset, over the 2 s of Movetime. At
    // 2.25 s the cloud is again 0.25 s into a run and back at -3.
    EXPECT_NEAR(cloud.GetTransform().LocalPosition().x, -3, Eps);
    EXPECT_NEAR(cloud.GetTransform().LocalPosition().y, 1, Eps);
    Frames(30); // 0.75 s: on the way back; the spinner started its second turn at 0.72 s
    EXPECT_NEAR(ScaleX(breathing), 1.5f, Eps);
    EXPECT_NEAR(spinner.GetTransform().LocalRotation(), 15, 0.1f);
    Frames(90); // 2.25 s: the sky started over at 2 s
    EXPECT_NEAR(cloud.GetTransform().LocalPosition().x, -3, Eps);
}

TEST(EquationOfLineTest, GivesYOnTheLineThroughTwoPoints) {
    // The slope is (5 - 1) / (3 - 1) = 2, so the line is y = 2x - 1: 3 at x = 2 and -3 at x = -1.
    const core::EquationOfLine line({1, 1}, {3, 5});
    EXPECT_FLOAT_EQ(line.GetY(2), 3);
    EXPECT_FLOAT_EQ(line.GetY(-1), -3); // beyond the points too
}

TEST_F(SceneBehavioursTest, AnimatorsStartAtARandomSpeedWithinTheirRange) {
    core::utils::Random::Seed(7);
    std::vector<float> speeds;
    for (int i = 0; i < 40; ++i) {
        engine::GameObject& bird = world.CreateObject("bird");
        auto& animator = bird.AddComponent<engine::Animator>();
        bird.AddComponent<core::AnimatorRandomSpeedModifier>(&animator, 0.5f, 2.0f);
        EXPECT_EQ(animator.Speed(), 1.0f) << "nothing before it starts";
        speeds.push_back(0);
        // The modifier acts when it starts, in its first frame, so the speed is still 1 before
        // this step and can be read after it.
        Frames(1);
        speeds.back() = animator.Speed();
    }
    for (float speed : speeds) {
        EXPECT_GE(speed, 0.5f);
        EXPECT_LE(speed, 2.0f);
    }
    const auto [low, high] = std::minmax_element(speeds.begin(), speeds.end());
    EXPECT_GT(*high - *low, 0.5f) << "spread over the range, not one value";

    // The default range, and an animator that went first.
    engine::GameObject& fish = world.CreateObject("fish");
    auto& animator = fish.AddComponent<engine::Animator>();
    fish.AddComponent<core::AnimatorRandomSpeedModifier>(&animator);
    engine::GameObject& lost = world.CreateObject("lost");
    auto& gone = lost.AddComponent<engine::Animator>();
    lost.AddComponent<core::AnimatorRandomSpeedModifier>(&gone);
    // The animator goes before its modifier has started. The modifier must cope with that in the
    // next frames, while the fish still gets its speed.
    gone.Destroy();
    Frames(2);
    EXPECT_GE(animator.Speed(), 0.8f);
    EXPECT_LE(animator.Speed(), 1.2f);
    // The generator is shared by the whole process, so the seed must not carry over into other
    // tests.
    core::utils::Random::Reset();
}
