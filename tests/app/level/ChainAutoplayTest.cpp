#include "app/AutoPlayer.h"
#include "app/level/LevelRig.h"

#include "core/popups/PopupManager.h"
#include "core/files/JsonSettings.h"
#include "gameplay/cycle/CategoryID.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "gameplay/cycle/CurrentCycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace leveltest;
using core::LevelId;
using gameplay::CategoryID;

namespace {

struct Chain {
    CategoryID category;
    int subCategory;
};

std::vector<Chain> EveryChain() {
    std::vector<Chain> chains;
    for (int category = 1; category <= 7; ++category)
        for (int sub = 1; sub <= gameplay::CurrentCycle::SubcategoryCount; ++sub)
            chains.push_back({static_cast<CategoryID>(category), sub});
    return chains;
}

// The levels of a category's chain, in order.
std::vector<std::string> LevelsOf(CategoryID category) {
    std::vector<std::string> levels;
    for (LevelId level = LevelId::Familiarization; level != LevelId::MainMenu;
         level = gameplay::CurrentCycle::NextLevelAfter(level, category))
        levels.emplace_back(core::LevelName(level));
    return levels;
}

class ChainAutoplay : public ::testing::TestWithParam<Chain> {};

} // namespace

// Every chain of every category and sub-category, played from its first level to its end by the automatic
// player alone, through the real input path: each level of the chain in turn, until the last one is won.
TEST_P(ChainAutoplay, TheHintsAloneLeadThroughTheWholeChain) {
    const Chain chain = GetParam();
    LevelRig rig(480, 270);
    ASSERT_TRUE(rig.Started());
    std::vector<std::string> visited;
    auto sub =
        rig.World().SceneLoaded.Subscribe([&](const engine::Scene& s) { visited.push_back(s.Name()); });
    ASSERT_TRUE(rig.EnterFamiliarization(chain.category, chain.subCategory));
    visited.clear();
    visited.emplace_back("Familiarization");

    std::vector<std::string> lines;
    app::AutoPlayer::Options options;
    options.thinkSeconds = 0.2;
    app::AutoPlayer player(rig.Game().GetEngine(), options,
                           [&](const std::string& l) { lines.push_back(l); });
    const std::vector<std::string> levels = LevelsOf(chain.category);
    auto& popups = rig.Container().Resolve<core::PopupManager>();
    // Won: the last level shows the win popup, or the game has gone on to the menu.
    const auto won = [&] {
        return rig.SceneName() == "MainMenu" ||
               (rig.SceneName() == levels.back() && popups.IsAnyPopupsOpened() &&
                popups.LastPopupId() == core::PopupId::Win);
    };
    const bool ended = rig.RunUntil(won, 60 * 60 * 8);
    std::string log;
    for (const auto& l : lines)
        log += l + "\n";
    ASSERT_TRUE(ended) << "stopped in " << rig.SceneName() << " (" << player.StopReason() << ")\n" << log;
    std::vector<std::string> played;
    for (const auto& name : visited)
        if (name != "MainMenu") played.push_back(name);
    EXPECT_EQ(played, levels) << log;
    EXPECT_GT(player.Gestures(), 0);
}

INSTANTIATE_TEST_SUITE_P(Every, ChainAutoplay, ::testing::ValuesIn(EveryChain()),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             return std::string(core::utils::EnumName(info.param.category)) + "_" +
                                    std::to_string(info.param.subCategory);
                         });
