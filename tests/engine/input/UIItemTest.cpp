#include "InputFixture.h"

#include "engine/input/UIDragFollower.h"
#include "engine/input/UIPressAnimation.h"

using namespace engine;

namespace {
using Log = std::vector<std::string>;
}

TEST_F(InputFixture, PressAnimationScalesDownWhilePressedAndCanBeSwitchedOff) {
    // The animation sits on a visual child and was added before the item it belongs to.
    GameObject& button = world.CreateObject("button");
    GameObject& visual = world.CreateObject("visual", &button.GetTransform());
    visual.GetTransform().SetLocalScale({2, 2, 1});
    auto& animation = visual.AddComponent<UIPressAnimation>();
    button.AddComponent<BoxCollider>();
    UIItem& item = button.AddComponent<UIItem>();
    ASSERT_EQ(animation.Item(), &item);
    const auto scale = [&] { return visual.GetTransform().LocalScale().x; };

    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    EXPECT_GT(scale(), 1.8f);
    EXPECT_LT(scale(), 2.0f);
    for (int i = 0; i < 6; ++i) Frame(); // 0.1 s
    EXPECT_FLOAT_EQ(scale(), 1.8f);
    Finger(SDL_FINGERUP, 1, {0, 0});
    for (int i = 0; i < 7; ++i) Frame();
    EXPECT_FLOAT_EQ(scale(), 2.0f);

    // Switched off during a press: back at the rest scale at once; switched off before one: untouched.
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_LT(scale(), 2.0f);
    animation.SetEnabled(false);
    EXPECT_FLOAT_EQ(scale(), 2.0f);
    Finger(SDL_FINGERUP, 1, {0, 0});
    Frame();
    Tap({0, 0});
    EXPECT_FLOAT_EQ(scale(), 2.0f);
}

TEST_F(InputFixture, DragFollowerMovesTheItemWithThePointerAndTakesAwayTheClick) {
    UIItem& item = Item("piece", {1, 1, 3});
    auto& follower = item.Owner().AddComponent<UIDragFollower>();
    const auto position = [&] { return item.GetTransform().Position(); };

    Finger(SDL_FINGERDOWN, 1, {1.25f, 1}); // grabbed a quarter unit right of its centre
    Frame();
    EXPECT_NEAR(follower.Offset().x, -0.25f, 0.02f);
    Finger(SDL_FINGERMOTION, 1, {3.25f, 2});
    Frame();
    EXPECT_NEAR(position().x, 3, 0.02f);
    EXPECT_NEAR(position().y, 2, 0.02f);
    EXPECT_EQ(position().z, 3); // the depth is the item's own business

    // An offset changed during the drag applies in the same frame, with the pointer still.
    follower.SetOffset({-1, 1});
    Frame();
    EXPECT_NEAR(position().x, 2.25f, 0.02f);
    EXPECT_NEAR(position().y, 3, 0.02f);

    Finger(SDL_FINGERUP, 1, {3.25f, 2});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"piece.Down", "piece.Release"}));

    // Switched off, the item stays where it is and clicks again.
    follower.SetEnabled(false);
    const Vec3 before = position();
    Finger(SDL_FINGERDOWN, 1, before.XY());
    Frame();
    Finger(SDL_FINGERMOTION, 1, before.XY() + Vec2{0.3f, 0});
    Frame();
    Finger(SDL_FINGERUP, 1, before.XY() + Vec2{0.3f, 0});
    Frame();
    EXPECT_EQ(position(), before);
    EXPECT_EQ(TakeLog(), (Log{"piece.Down", "piece.Click", "piece.Release"}));
}

TEST_F(InputFixture, SimulatedClickRaisesTheWholeTapOnLiveItemsOnly) {
    UIItem& button = Item("button", {0, 0, 0});
    input.SetInputEnabled(false);
    EXPECT_TRUE(button.SimulateClick());
    EXPECT_EQ(TakeLog(), (Log{"button.Down", "button.Click", "button.Release"}));
    EXPECT_FALSE(input.AnyItemPressed());

    button.Owner().SetActive(false);
    EXPECT_FALSE(button.SimulateClick());
    button.Owner().SetActive(true);
    button.SetEnabled(false);
    EXPECT_FALSE(button.SimulateClick());
    EXPECT_EQ(TakeLog(), Log{});
}
