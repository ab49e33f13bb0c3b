/*
 * Checks how SingleTween holds one running tween at a time, and that WingGeneratorAnimation keeps
 * a wing turning. The holder tests start one-second moves of a box and read a list of names to see
 * which completions ran, and in what order. The wing test reads the running tween's duration
 * first, because that is drawn at random within a range.
 */
#include "core/tweens/SingleTween.h"
#include "TweenHarness.h"
#include "core/tweens/WingGeneratorAnimation.h"
#include "core/utils/Random.h"

#include <memory>
#include <string>
#include <vector>

using core::tweens::SingleTween;

namespace {

struct Holder : tweenext::TweenHarness {
    engine::Transform& box = world.CreateObject("Box").GetTransform();
    std::vector<std::string> done;
    // Linear and one second long; the name is captured by value, as the callback runs long after
    // this call returns.
    engine::Tween MoveTo(float x, const std::string& name) {
        return tweens.MoveX(box, x, 1.0).SetEase(engine::Ease::Linear).OnComplete([this, name] {
            done.push_back(name);
        });
    }
};

TEST_F(Holder, CompletionRunsTheTweensOwnActionThenClearsTheHold) {
    SingleTween single;
    single.Start(MoveTo(10, "first"));
    EXPECT_TRUE(single.IsRunning());
    Seconds(1);
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_FALSE(single.IsRunning());
    EXPECT_FALSE(single.Held());
}

TEST_F(Holder, ATweenStartedByTheCompletionStaysHeld) {
    SingleTween single;
    engine::Tween first = MoveTo(10, "first");
    // This replaces the action MoveTo set, which is why "first" is missing from the list at the
    // end.
    first.OnComplete([&] { single.Start(MoveTo(0, "second")); });
    single.Start(first);
    Seconds(1);
    EXPECT_TRUE(single.IsRunning()) << "the successor is held";
    // The second tween is still running here, so it is replaced and never reports its name.
    single.Start(MoveTo(5, "third"));
    Seconds(2);
    EXPECT_EQ(done, std::vector<std::string>{"third"});
}

TEST_F(Holder, AHolderThatDiesFirstIsNotTouchedByItsTweensCompletion) {
    auto single = std::make_unique<SingleTween>();
    single->Start(MoveTo(10, "first"));
    // The tween engine goes on running the move without the holder, so its own action still fires.
    single.reset();
    Seconds(1);
    EXPECT_EQ(done, std::vector<std::string>{"first"});
}

TEST_F(Holder, WingsTurnFullCirclesWithoutEnd) {
    // A fixed seed makes the drawn duration repeatable.
    core::utils::Random::Seed(99);
    auto& generator = world.CreateObject("Generator");
    auto& wing = world.CreateObject("Wing", &generator.GetTransform());
    auto& animation = generator.AddComponent<core::tweens::WingGeneratorAnimation>(tweens);
    animation.SetWing(&wing.GetTransform());
    Steps(1);
    const double turn = animation.Turning().Duration();
    EXPECT_GE(turn, 6.5);
    EXPECT_LE(turn, 8.0);

    Seconds(turn / 4);
    EXPECT_NEAR(wing.GetTransform().Rotation(), 90, 1.5) << "linear";
    // That makes 2.25 turns in all, so two loops are complete and the angle is back at 90. The
    // tolerance covers rounding to whole frames: at 6.5 s a turn, one frame is about 0.9 degrees.
    Seconds(turn * 2);
    EXPECT_TRUE(animation.Turning().IsActive());
    EXPECT_GE(animation.Turning().CompletedLoops(), 2);
    EXPECT_NEAR(wing.GetTransform().Rotation(), 90, 1.5) << "each loop starts over, not from 360";
    core::utils::Random::Reset();
}

} // namespace
