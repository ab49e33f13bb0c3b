#include "app/level/DragLevelRig.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/debug/IDebugService.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/items/BaseDragTarget.h"
#include "gameplay/items/DragAndDropFromBubbleItem.h"
#include "gameplay/level/DragSubmoduleGameplayController.h"
#include "gameplay/mechanics/BubbleController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include "BuildPaths.h"

using namespace leveltest;
using engine::Vec2;
using gameplay::CategoryID;
using gameplay::DragAndDropFromBubbleItem;

namespace {

const std::vector<std::string> FourReds{"RedApple", "RedCherry", "RedStrawberry", "RedFireEngine"};

std::string NameOf(const DragAndDropFromBubbleItem& item) {
    return item.Owner().Name().substr(std::string("Item_").size());
}

// The item rides up and to the left of the finger.
Vec2 FingerFor(const engine::Transform& place) {
    return {place.Position().x + 0.6f, place.Position().y - 0.6f};
}

} // namespace

// Four right names: four turns, each pairing one of them with a name of another colour never shown before;
// the right one dragged into the basket ends the turn, and after it neither item can be taken.
TEST(SelectRightLevel, FourTurnsEachWithAFreshWrongNameAndNothingToDragAfterTheRightDrop) {
    LevelRig rig(640, 480);
    ASSERT_TRUE(rig.Started());
    DragLevelRig level{rig};
    ASSERT_TRUE(level.Enter<gameplay::DragSubmoduleGameplayController>(core::LevelId::SelectRight,
                                                                       CategoryID::Colors, 1, FourReds));
    auto* select = level.Gameplay<gameplay::DragSubmoduleGameplayController>();
    auto& config = rig.Container().Resolve<gameplay::GameplayItemsConfig>();
    std::set<std::string> otherNames;
    for (auto* other : config.GetOtherItemsConfig(core::LevelId::SelectRight, CategoryID::Colors, 1))
        otherNames.insert(other->StoredAdditionalItems().begin(), other->StoredAdditionalItems().end());
    engine::Transform& basket = select->CommonTarget()->GetTransform();
    EXPECT_EQ(rig.Container().Resolve<core::BaseEventsSender>().CurrentScreenId(), "SelectRight-Colors_Red");
    // The turns never move the bar, so none is shown.
    const engine::GameObject* bar = rig.World().ActiveScene().FindObject("ProgressBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->ActiveInHierarchy());

    std::set<std::string> rights, wrongs;
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(rig.RunUntil(
            [&] {
                const auto& pair = select->CurrentUsedItems();
                return pair.size() == 2 && pair[0]->DragEnabled() && pair[1]->DragEnabled();
            },
            120));
        DragAndDropFromBubbleItem* right = nullptr;
        DragAndDropFromBubbleItem* wrong = nullptr;
        for (auto& ref : select->CurrentUsedItems())
            (ref->ID == DragAndDropFromBubbleItem::RightId ? right : wrong) = ref.Get();
        ASSERT_TRUE(right && wrong);
        EXPECT_TRUE(rights.insert(NameOf(*right)).second);
        EXPECT_TRUE(wrongs.insert(NameOf(*wrong)).second) << NameOf(*wrong) << " came twice";
        EXPECT_TRUE(otherNames.contains(NameOf(*wrong))) << NameOf(*wrong);
        EXPECT_TRUE(std::find(FourReds.begin(), FourReds.end(), NameOf(*right)) != FourReds.end());

        if (turn == 0) {
            // The wrong one dropped into the basket is not taken: it goes back into its bubble, and while it
            // is away the right one takes no touch.
            const Vec2 home = wrong->GetTransform().Position().XY();
            level.Drag(home, FingerFor(basket));
            EXPECT_FALSE(right->Collider()->Enabled());
            ASSERT_TRUE(rig.RunUntil([&] { return wrong->DragEnabled(); }, 120));
            EXPECT_NEAR(wrong->GetTransform().Position().x, home.x, 1e-3);
            EXPECT_TRUE(right->Collider()->Enabled());
        }
        level.Drag(right->GetTransform().Position().XY(), FingerFor(basket));
        for (auto* item : {right, wrong}) {
            EXPECT_FALSE(item->DragEnabled());
            EXPECT_FALSE(item->IsAvailable());
        }
        // A finger on the other item while the bubbles hide moves nothing.
        const engine::Vec3 before = wrong->GetTransform().Position();
        level.Drag(before.XY(), {before.x - 2, before.y}, 6);
        EXPECT_NEAR(wrong->GetTransform().Position().x, before.x, 1e-3);
        EXPECT_EQ(right->GetTransform().Parent()->Owner().ParentObject(), &basket.Owner());
    }
    EXPECT_EQ(rights.size(), 4u);
    EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "Rinkle"; }, 60 * 12));
}

// A table whose other colours hold too few names for the turns: one log line, no bubble, and the chain goes
// on to the next level instead of waiting for names that do not exist.
TEST(SelectRightLevel, TooFewWrongNamesEndsTheLevelWithALogLine) {
    const fs::path root = FreshDir("few-names");
    nlohmann::json config =
        nlohmann::json::parse(std::ifstream(fs::path(GAME_SOURCE_RESOURCES) / "Gameplay" / "Config.json"));
    for (auto& record : config["ItemsConfig"])
        if (record["LevelId"] == "SelectRight" && record["CategoryId"] == "Colors" &&
            record["SubCategoryId"] != 1)
            record["AdditionalItems"] =
                record["SubCategoryId"] == 2 ? nlohmann::json::array({"YellowSun"}) : nlohmann::json::array();
    fs::create_directories(root / "Gameplay");
    std::ofstream(root / "Gameplay" / "Config.json") << config.dump(1);

    {
        LevelRig rig(640, 480, {}, {root});
        ASSERT_TRUE(rig.Started());
        std::vector<std::string> lines;
        auto logged = rig.Container().Resolve<core::IDebugService>().OnRawLog.Subscribe(
            [&](const std::string& line) { lines.push_back(line); });
        DragLevelRig level{rig};
        ASSERT_TRUE(level.Enter<gameplay::DragSubmoduleGameplayController>(core::LevelId::SelectRight,
                                                                           CategoryID::Colors, 1, FourReds));
        auto* select = level.Gameplay<gameplay::DragSubmoduleGameplayController>();
        rig.Frames(2);
        EXPECT_TRUE(select->Failed());
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("fewer than 4 unused names") != l.npos; }),
            1);
        EXPECT_TRUE(select->CurrentUsedItems().empty());
        for (auto& bubble : select->Bubbles())
            EXPECT_FALSE(bubble->IsShowing());
        EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "Rinkle"; }, 60 * 12));
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}
