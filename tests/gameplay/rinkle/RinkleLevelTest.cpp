#include "gameplay/rinkle/RinkleRig.h"

#include "gameplay/progress/ItemsProgressBarItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace rinkletest;
using gameplay::CategoryID;

namespace {

// Board places by index (row * 4 + column): this path starts at the board's last row and ends in its first,
// so its first place is the last path place in board order.
const std::vector<int> AcrossTheBoardOrder{8, 4, 5, 2, 3};

std::set<std::string> NamesOf(const gameplay::GameplaySubcategoryItemsConfig& set) {
    const std::vector<std::string> names = set.AllNames();
    return {names.begin(), names.end()};
}

bool IsPraise(const std::string& key) {
    return key.starts_with("v_Common.Possitive_");
}

} // namespace

TEST(RinkleLevel, TheBoardShowsThePathInTheSubcategoryAndEveryOtherPlaceAnotherItemOnce) {
    struct Case {
        CategoryID category;
        int sub;
        std::vector<std::string> used; // what the first level chose
    };
    const std::vector<Case> cases{
        {CategoryID::Colors, 2, {"YellowBanana", "YellowLemon", "YellowSun", "YellowChick", "YellowCorn"}},
        {CategoryID::Colors, 1, {"RedApple", "RedCherry", "RedStrawberry", "RedFireEngine"}}, // four for five
        {CategoryID::Numbers, 3, {}}, // the level entered directly
        {CategoryID::Shapes, 5, {"Egg", "RugbyBall", "Balloon", "Avocado", "Mirror"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(core::utils::EnumName(c.category)) + " " + std::to_string(c.sub));
        RinkleRig rig(c.category, c.sub);
        rig.Cycle().SetUsedItems(c.used);
        rig.Start(AcrossTheBoardOrder);
        auto& level = *rig.level;
        const auto& set = rig.Config().GetItemsConfig(core::LevelId::Rinkle, c.category, c.sub);
        const std::set<std::string> own = NamesOf(set);

        ASSERT_EQ(level.UsedHexagons().size(), level.HexagonsWPs().size());
        ASSERT_EQ(level.RightHexagons().size(), 5u);
        std::set<std::string> onBoard;
        for (const auto& hexagon : level.UsedHexagons()) {
            EXPECT_TRUE(onBoard.insert(hexagon->ItemName()).second) << hexagon->ItemName() << " twice";
            const int place = rig.PlaceIndex(
                hexagon->GetTransform().Parent() ? &hexagon->GetTransform().Parent()->Owner() : nullptr);
            const bool onPath = std::count(AcrossTheBoardOrder.begin(), AcrossTheBoardOrder.end(), place) > 0;
            EXPECT_EQ(own.contains(hexagon->ItemName()), onPath) << hexagon->ItemName() << " at " << place;
        }
        // What the first level chose comes first; the red set's four are all on the path.
        for (const auto& name : c.used)
            EXPECT_TRUE(onBoard.contains(name)) << name;
        // The icons of the path's hexagons sit in the row, dark; every place is hidden but the first.
        ASSERT_EQ(rig.Bar().Items().size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_FALSE(rig.Bar().Items()[i]->IsCompleted());
            // In the order they light up: the path's, not the board's.
            EXPECT_EQ(rig.Bar().Items()[i].Get(), rig.At(AcrossTheBoardOrder[i])->ProgressBarItem());
        }
        // The main item waits in the character's bubble.
        auto* holder = level.Gorvel()->NextHexagonBubbleWp();
        ASSERT_EQ(holder->GetTransform().ChildCount(), 1);
        EXPECT_NE(
            holder->GetComponentInChildren<gameplay::RinkleHexagon>(true)->ItemName().find(set.MainItem),
            std::string::npos);
        rig.Seconds(0.5);
        for (std::size_t i = 0; i < level.HexagonsWPs().size(); ++i)
            EXPECT_EQ(level.HexagonsWPs()[i]->GetTransform().LocalScale().x, i == 8 ? 1.0f : 0.0f) << i;
    }
}

TEST(RinkleLevel, OnlyTheNextHexagonTakesTheCharacterAndTheLevelEndsAtThePathsLastPlace) {
    RinkleRig rig;
    rig.Start(AcrossTheBoardOrder);
    auto& level = *rig.level;
    const engine::GameObject* start = level.CurrentHexagon();
    rig.Seconds(0.5);

    // A hexagon that is not the first of the path: wrong, and nobody moves.
    rig.Tap(0);
    EXPECT_EQ(level.CurrentHexagon(), start);
    EXPECT_FALSE(level.IsGorvelMoving());
    EXPECT_EQ(rig.background.log, std::vector<std::string>{"wrong"});
    EXPECT_TRUE(rig.At(8)->IsAvailable());
    EXPECT_FALSE(rig.At(0)->IsAvailable());

    for (std::size_t step = 0; step < AcrossTheBoardOrder.size(); ++step) {
        SCOPED_TRACE(step);
        const int next = AcrossTheBoardOrder[step];
        rig.background.log.clear();
        rig.Voice().ForceStopVoice();
        rig.Tap(next);
        EXPECT_TRUE(level.IsGorvelMoving());
        EXPECT_EQ(rig.PlaceIndex(level.CurrentHexagon()), next);
        // The praise sounds on the hop from the path's first hexagon to its second, and only then.
        EXPECT_EQ(rig.Voice().IsVoicePlaying() && IsPraise(rig.Voice().CurrentVoiceKey()), step == 1);
        // Taps during the hop do nothing at all, right or wrong.
        if (step + 1 < AcrossTheBoardOrder.size()) rig.Tap(AcrossTheBoardOrder[step + 1]);
        rig.Tap(0);
        EXPECT_EQ(rig.PlaceIndex(level.CurrentHexagon()), next);
        EXPECT_EQ(rig.background.log, std::vector<std::string>{"right"});
        // The icon lights up on landing, 0.2 s of squash and 0.5 s of flight later.
        auto* icon = rig.At(next)->ProgressBarItem();
        rig.Seconds(0.65);
        EXPECT_TRUE(level.IsGorvelMoving());
        EXPECT_FALSE(icon->IsCompleted());
        rig.Seconds(0.1);
        EXPECT_FALSE(level.IsGorvelMoving());
        EXPECT_TRUE(icon->IsCompleted());
        EXPECT_EQ(rig.completed, 0); // the path's first place is last in board order: the level goes on
        if (step == 0) {
            // A visited hexagon is wrong too.
            rig.Tap(next);
            EXPECT_EQ(rig.PlaceIndex(level.CurrentHexagon()), next);
            EXPECT_FALSE(level.IsGorvelMoving());
            EXPECT_EQ(rig.background.log.back(), "wrong");
        }
        rig.Seconds(0.5);
    }
    // On the last place: every hexagon is wrong now, and the hop to the finish ends the level, once.
    for (const auto& hexagon : level.UsedHexagons())
        EXPECT_FALSE(hexagon->IsAvailable());
    rig.Seconds(1.0);
    EXPECT_EQ(rig.completed, 1);
    const engine::Vec3 at = level.Gorvel()->GetTransform().Position();
    EXPECT_NEAR(at.x, gameplay::RinkleTemplates::FinishPlace().x, 1e-3);
    rig.Tap(3);
    rig.Seconds(1.0);
    EXPECT_EQ(rig.completed, 1);
}

TEST(RinkleLevel, LandingShowsTheHexagonsAroundAndTheJumpArcsAboveItsEnds) {
    RinkleRig rig;
    rig.Start(AcrossTheBoardOrder);
    auto& level = *rig.level;
    rig.Seconds(0.5);
    auto& gorvel = level.Gorvel()->GetTransform();
    const engine::Vec3 from = gorvel.Position();
    const engine::Vec3 to = rig.At(8)->GetTransform().Position();
    rig.Tap(8);
    // It squats in place for 0.2 s, then flies over an arc well above both of its ends.
    rig.Seconds(0.15);
    EXPECT_NEAR(gorvel.Position().x, from.x, 1e-4);
    float top = gorvel.Position().y;
    for (int frame = 0; frame < 36; ++frame) {
        rig.Frames(1);
        top = std::max(top, gorvel.Position().y);
    }
    EXPECT_GT(top, std::max(from.y, to.y) + 0.8f);
    EXPECT_NEAR(gorvel.Position().x, to.x, 1e-3);
    EXPECT_NEAR(gorvel.Position().y, to.y, 1e-3);
    rig.Seconds(0.5);
    // Around place 8 (bottom left): within 4.5 units, and nothing farther.
    const std::vector<engine::Vec2> places = gameplay::RinkleTemplates::BoardPlaces();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const engine::Vec2 d = places[i] + places[8] * -1.0f;
        const bool near = d.x * d.x + d.y * d.y < 4.5f * 4.5f;
        EXPECT_EQ(level.HexagonsWPs()[i]->GetTransform().LocalScale().x, near ? 1.0f : 0.0f) << i;
    }
}

TEST(RinkleLevel, WrongItemsComeFromAnotherSetAndNeverRepeat) {
    gameplay::GameplaySubcategoryItemsConfig a, b;
    a.SetAdditionalItems({"A1", "A2"});
    b.SetAdditionalItems({"B1"});
    std::set<std::string> taken{"A1"};
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        const auto pick = gameplay::RinkleGameController::PickWrongItem({&a, &b}, taken);
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->Set == &a ? "A" : "B", pick->Name.substr(0, 1));
        EXPECT_FALSE(taken.contains(pick->Name));
        taken.insert(pick->Name);
        seen.insert(pick->Name);
        if (i == 1) break;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"A2", "B1"}));
    EXPECT_FALSE(gameplay::RinkleGameController::PickWrongItem({&a, &b}, taken));
    EXPECT_FALSE(gameplay::RinkleGameController::PickWrongItem({}, {}));
}
