#include "app/level/DragLevelRig.h"

#include "core/analytics/BaseEventsSender.h"
#include "gameplay/items/BaseDragItem.h"
#include "gameplay/items/BaseDragTarget.h"
#include "gameplay/level/DragGameplayController.h"
#include "gameplay/progress/BaseProgressBar.h"

using namespace leveltest;
using engine::Vec2;
using gameplay::CategoryID;

namespace {

const std::vector<std::string> FourAnimals{"Lion", "Tiger", "Bear", "Elephant"};

gameplay::BaseProgressBar& Bar(LevelRig& rig) {
    return *rig.World().ActiveScene().FindObject("ProgressBar")->GetComponent<gameplay::BaseProgressBar>();
}

} // namespace

// Four items: their outlines pop up half a second apart, each takes only its own item.
TEST(PracticeLevel, OutlinesPopUpHalfASecondApartAndEachTakesOnlyItsOwnItem) {
    LevelRig rig(640, 480);
    ASSERT_TRUE(rig.Started());
    DragLevelRig level{rig};
    ASSERT_TRUE(level.Enter<gameplay::DragGameplayController>(core::LevelId::Practice, CategoryID::Animals, 1,
                                                              FourAnimals));
    auto* practice = level.Gameplay<gameplay::DragGameplayController>();
    ASSERT_TRUE(rig.RunUntil([&] { return practice->LaidOut() > 0; }, 60));
    ASSERT_EQ(practice->LaidOut(), 4);
    EXPECT_EQ(rig.Container().Resolve<core::BaseEventsSender>().CurrentScreenId(), "Practice-Animals_Beasts");
    std::vector<gameplay::BaseDragTarget*> outlines;
    for (int i = 0; i < 4; ++i) {
        gameplay::BaseDragItem* item = practice->Items()[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(item->ID, i);
        outlines.push_back(item->OwnTarget());
        for (int id = 0; id < 4; ++id)
            EXPECT_EQ(item->OwnTarget()->Compare(id), id == i);
    }
    auto scale = [&](int i) { return outlines[static_cast<std::size_t>(i)]->GetTransform().LocalScale().x; };
    // Sampled a quarter second into each step: the one due has started, the next has not.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        rig.Frames(step == 0 ? 15 : 30);
        EXPECT_GT(scale(step), 0.0f);
        if (step < 3) {
            EXPECT_EQ(scale(step + 1), 0.0f);
        }
    }
    rig.Frames(40);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(scale(i), 1.0f);
}

// Played with a finger: a drop on another item's outline flies home; each item on its own outline moves the
// bar by a quarter; after the last the chain goes on.
TEST(PracticeLevel, PlayedWithAFingerTheBarFillsByQuartersAndTheChainGoesOn) {
    LevelRig rig(640, 480);
    ASSERT_TRUE(rig.Started());
    DragLevelRig level{rig};
    ASSERT_TRUE(level.Enter<gameplay::DragGameplayController>(core::LevelId::Practice, CategoryID::Animals, 1,
                                                              FourAnimals));
    auto* practice = level.Gameplay<gameplay::DragGameplayController>();
    ASSERT_TRUE(rig.RunUntil([&] { return practice->LaidOut() == 4; }, 60));
    rig.Frames(150); // every outline is up
    std::vector<gameplay::BaseDragItem*> items;
    for (auto& ref : practice->Items())
        items.push_back(ref.Get());
    // The item rides up and to the left of the finger.
    auto fingerFor = [](engine::Transform& t) { return Vec2{t.Position().x + 1, t.Position().y - 1}; };

    const Vec2 home = items[0]->GetTransform().Position().XY();
    level.Drag(home, fingerFor(items[1]->OwnTarget()->GetTransform()));
    rig.Frames(40);
    EXPECT_NEAR(items[0]->GetTransform().Position().x, home.x, 1e-3);
    EXPECT_TRUE(items[0]->DragEnabled());
    EXPECT_FLOAT_EQ(Bar(rig).CurrentProgress(), 0);

    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        level.Drag(items[i]->GetTransform().Position().XY(),
                   fingerFor(items[i]->OwnTarget()->GetTransform()));
        rig.Frames(30);
        EXPECT_NEAR(Bar(rig).CurrentProgress(), static_cast<float>(i + 1) / 4, 1e-4);
        const engine::Vec3 at = items[i]->GetTransform().Position();
        const engine::Vec3 goal = items[i]->OwnTarget()->GetTransform().Position();
        EXPECT_NEAR(at.x, goal.x, 1e-3);
        EXPECT_NEAR(at.y, goal.y, 1e-3);
    }
    // Each item is done once its name has been spoken; the last one's ends the level.
    EXPECT_TRUE(rig.RunUntil([&] { return practice->UsedItems().size() == 4; }, 60 * 5));
    EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "Painting"; }, 60 * 12));
}

// Six names for five places: five are laid out, the sixth stays off, and the five end the level.
TEST(PracticeLevel, MoreItemsThanPlacesPlaysThePlacesAndEnds) {
    LevelRig rig(640, 480);
    ASSERT_TRUE(rig.Started());
    DragLevelRig level{rig};
    ASSERT_TRUE(level.Enter<gameplay::DragGameplayController>(
        core::LevelId::Practice, CategoryID::Animals, 1,
        {"Lion", "Tiger", "Bear", "Elephant", "Giraffe", "Zebra"}));
    auto* practice = level.Gameplay<gameplay::DragGameplayController>();
    ASSERT_TRUE(rig.RunUntil([&] { return practice->LaidOut() > 0; }, 60));
    EXPECT_EQ(practice->LaidOut(), 5);
    ASSERT_EQ(practice->Items().size(), 5u);
    int completed = 0;
    auto done = practice->OnGameplayComplete.Subscribe([&] { ++completed; });
    for (auto items = practice->Items(); auto& ref : items)
        ref->ClickOnItem();
    // Each tap cuts the name before it short; the level ends once the last name has been spoken, once.
    ASSERT_TRUE(rig.RunUntil([&] { return completed > 0; }, 60 * 5));
    rig.Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(Bar(rig).CurrentProgress(), 1, 1e-4);
}
