/*
 * Checks how a level reacts to taps on the empty background. Such taps and wrong answers feed one
 * count: a first tap may pulse items, depending on the scene, the second clears the count and
 * brings the tutorial hint at the next step, and a right answer sets the count back to zero. Each
 * test enters a scene, places objects that carry hints, taps, and then reads the count, the
 * running tweens and the controller.
 */
#include "HintRig.h"

#include "engine/tween/TweenEngine.h"
#include "gameplay/items/BaseClickItem.h"
#include "gameplay/tutorial/IPulsingItem.h"
#include "gameplay/tutorial/VoiceTutorialItem.h"

#include <gtest/gtest.h>

namespace hinttest {
namespace {

using Hint = Counted<gameplay::VoiceTutorialItem>;

// A tap item standing for the level's current item: tappable, so available.
gameplay::BaseClickItem& AddTapItem(HintRig& rig, const std::string& name, engine::Vec3 at) {
    engine::GameObject& object = rig.world.CreateObject(name);
    object.GetTransform().SetPosition(at);
    object.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
    object.AddComponent<engine::UIItem>();
    auto& item = object.AddComponent<gameplay::BaseClickItem>();
    item.Inject(rig.Scene());
    // The hint shares the object with the tap item, which makes that item a candidate for the
    // pulse.
    object.AddComponent<Hint>().Inject(rig.Scene());
    return item;
}

class Hexagon : public engine::Component, public gameplay::ITutorialItem, public gameplay::IPulsingItem {
public:
    int pulses = 0;
    bool IsAvailable() const override { return true; }
    engine::Transform* DragTutorialTarget() const override { return nullptr; }
    void Pulse() override { ++pulses; }
};

struct BackgroundTap : ::testing::Test, HintRig {
    // A pulse is seen as a tween running on the item, so ask before enough time passes for it to
    // end.
    bool Pulsing(gameplay::BaseClickItem& item) { return tweens.IsTweening(item.GetTransform()); }
};

TEST_F(BackgroundTap, TheFirstTapPulsesTheItemAndTheSecondBringsTheHintAtOnce) {
    Enter("Familiarization");
    gameplay::BaseClickItem& item = AddTapItem(*this, "Item", {2, 0, 0});
    TapAt({-3, -3}); // the empty background
    EXPECT_EQ(Background().TapCount(), 1);
    EXPECT_TRUE(Pulsing(item));
    EXPECT_FALSE(Controller().TutorialInProgress());
    TapAt({-3, -3});
    // The count is back at zero at once, but the hint itself is looked for only after a step.
    EXPECT_EQ(Background().TapCount(), 0);
    Step();
    EXPECT_TRUE(Controller().TutorialInProgress());
}

TEST_F(BackgroundTap, ARightAnswerBetweenTapsStartsTheCountAgainAndWrongAnswersCountLikeTaps) {
    Enter("Familiarization");
    AddTapItem(*this, "Item", {2, 0, 0});
    TapAt({-3, -3});
    Background().RightAction();
    EXPECT_EQ(Background().TapCount(), 0);
    TapAt({-3, -3});
    // Tap, right answer, tap leaves a count of 1, so this step brings no hint; the wrong answer
    // below makes it 2.
    Step();
    EXPECT_FALSE(Controller().TutorialInProgress());
    Background().WrongAction();
    Step();
    EXPECT_TRUE(Controller().TutorialInProgress());
}

TEST_F(BackgroundTap, WhileAHintShowsTapsAndWrongAnswersAreNotCounted) {
    Enter("Familiarization");
    AddTapItem(*this, "Item", {2, 0, 0});
    // No tap has happened yet: the wait alone brings this hint, so the count is still zero.
    Seconds(4.1);
    ASSERT_TRUE(Controller().TutorialInProgress());
    TapAt({-3, -3});
    Background().WrongAction();
    EXPECT_EQ(Background().TapCount(), 0);
}

TEST_F(BackgroundTap, ATapOnAUIItemIsNotABackgroundTap) {
    Enter("Familiarization");
    AddTapItem(*this, "Item", {2, 0, 0});
    engine::GameObject& button = world.CreateObject("Button");
    button.GetTransform().SetPosition({-3, 3, 0});
    button.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
    button.AddComponent<engine::UIItem>();
    // Hits the button's centre. The button carries no hint and no click handler; being a UIItem
    // with a collider is enough.
    TapAt({-3, 3});
    EXPECT_EQ(Background().TapCount(), 0);
}

TEST_F(BackgroundTap, AHintWithoutATapItemIsPassedOverForTheFirstThatHasOne) {
    Enter("Familiarization");
    Add<Hint>("NoItem", {0, 2, 0});
    gameplay::BaseClickItem& item = AddTapItem(*this, "Item", {2, 0, 0});
    TapAt({-3, -3});
    EXPECT_TRUE(Pulsing(item));
    // With no tap item at all the first tap only counts.
    item.Owner().Destroy();
    Step();
    // Clears the 1 left by the first tap; otherwise the next tap would be the second and set the
    // count to 0.
    Background().RightAction();
    TapAt({-3, -3});
    EXPECT_EQ(Background().TapCount(), 1);
}

TEST_F(BackgroundTap, TheFirstReactionDependsOnTheLevel) {
    struct Case {
        const char* scene;
        int pulsedItems;
        int hexagonPulses;
    };
    for (const Case c : {Case{"Familiarization", 1, 0}, Case{"HiddenObject", 2, 0}, Case{"Rinkle", 0, 1},
                         Case{"Practice", 0, 0}}) {
        SCOPED_TRACE(c.scene);
        Enter(c.scene);
        gameplay::BaseClickItem& a = AddTapItem(*this, "A", {2, 0, 0});
        gameplay::BaseClickItem& b = AddTapItem(*this, "B", {3, 2, 0});
        engine::GameObject& h = world.CreateObject("Hexagon");
        h.GetTransform().SetPosition({1, 3, 0});
        auto& hexagon = h.AddComponent<Hexagon>();
        h.AddComponent<Hint>().Inject(Scene());
        TapAt({-3, -3});
        // Which of the two items pulses is left open where one is expected; the sum checks only
        // the number.
        EXPECT_EQ(int(Pulsing(a)) + int(Pulsing(b)), c.pulsedItems);
        EXPECT_EQ(hexagon.pulses, c.hexagonPulses);
        // Holds in Practice too, where nothing pulses.
        EXPECT_EQ(Background().TapCount(), 1);
    }
}

TEST_F(BackgroundTap, WithNoHintAvailableTapsAreNotCounted) {
    Enter("Familiarization");
    TestTarget* target = nullptr;
    Add<Hint>("Item", {2, 0, 0}, &target);
    // An unavailable hint differs from a missing tap item: there the tap still counted, here it
    // does not.
    target->available = false;
    TapAt({-3, -3});
    TapAt({-3, -3});
    EXPECT_EQ(Background().TapCount(), 0);
    Step();
    EXPECT_FALSE(Controller().TutorialInProgress());
}

} // namespace
} // namespace hinttest
