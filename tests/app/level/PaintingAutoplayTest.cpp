/*
 * Runs one parameterised test that loads the painting level with three items, leaves all the
 * drawing to the automatic player and then checks the result. The test sends no touches itself: it
 * runs frames and watches the level's state. The figures are noted down before play, because the
 * level's own list has emptied by the time they are checked.
 */
#include "app/AutoPlayer.h"
#include "app/level/LevelRig.h"

#include "engine/Engine.h"
#include "gameplay/level/PaintingGameController.h"
#include "gameplay/painting/PaintingPointsConnectionSet.h"

using namespace leveltest;
using gameplay::CategoryID;

// The painting level of every category that has one, played by the automatic player through its hints
// alone: each figure's hint shows the way from the drop round the figure, the player follows it with a
// finger, and the level ends with every picture on the shelf and the chain's next level.
class PaintingAutoplay : public ::testing::TestWithParam<CategoryID> {};

TEST_P(PaintingAutoplay, TheHintsAloneLeadThroughTheLevel) {
    LevelRig rig(320, 240);
    ASSERT_TRUE(rig.Started());
    const CategoryID category = GetParam();
    const std::vector<std::string> items =
        category == CategoryID::Animals  ? std::vector<std::string>{"Owl", "Duck", "Swan"}
        : category == CategoryID::Plants ? std::vector<std::string>{"Rose", "Tulip", "Daisy"}
                                         : std::vector<std::string>{"Bus", "Tram", "Taxi"};
    rig.Cycle().SetSelectedCategory(category);
    rig.Cycle().SetSelectedSubcategory(category == CategoryID::Animals ? 2 : 4);
    rig.Cycle().SetUsedItems(items);
    rig.RunUntil([&] { return !rig.Container().Resolve<core::LevelChanger>().IsLoadingStarted(); }, 600);
    rig.Container().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Painting, true);
    // Looked up anew on each call, and null until the Painting scene is active and its controller
    // holds a painting gameplay.
    auto level = [&] {
        auto* controller = rig.SceneName() == "Painting" ? rig.Controller() : nullptr;
        return controller ? dynamic_cast<gameplay::PaintingGameController*>(controller->Gameplay()) : nullptr;
    };
    ASSERT_TRUE(rig.RunUntil([&] { return level() != nullptr; }, 600));

    app::AutoPlayer::Options options;
    options.thinkSeconds = 0.2;
    options.cooldownSeconds = 0.1;
    app::AutoPlayer player(rig.Game().GetEngine(), options);
    gameplay::PaintingGameController* painting = level();
    std::vector<engine::Ref<gameplay::PaintingPointsConnectionSet>> figures;
    for (const auto& s : painting->Sets())
        figures.emplace_back(s.Get());
    ASSERT_EQ(figures.size(), items.size());

    // Both conditions are needed: a figure that is still current keeps the wait going even when
    // the list is empty. The limit is 10800 frames.
    ASSERT_TRUE(
        rig.RunUntil([&] { return painting->Sets().empty() && !painting->CurrentSet(); }, 60 * 60 * 3));
    EXPECT_GE(player.Gestures(), static_cast<int>(items.size()));
    // Each line the player reports becomes a failure of its own, so all of them are listed in one
    // run.
    for (const std::string& line : player.OutOfReach())
        ADD_FAILURE() << line;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        // The reference is tested before use, so a figure that has left the scene fails here
        // instead of being dereferenced.
        ASSERT_TRUE(figures[k]);
        EXPECT_TRUE(figures[k]->IsComplete);
        // The order noted at the start decides the place: figure 0 has to hang under ShelfWP_0,
        // figure 2 under ShelfWP_2.
        EXPECT_EQ(figures[k]->GetTransform().Parent()->Owner().Name(), "ShelfWP_" + std::to_string(k));
    }
    EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "HiddenObject"; }, 60 * 20));
}

// The last argument names each case after its category, so a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(Categories, PaintingAutoplay,
                         ::testing::Values(CategoryID::Animals, CategoryID::Plants, CategoryID::Transport),
                         [](const auto& info) { return std::string(core::utils::EnumName(info.param)); });
