#include "app/AutoPlayer.h"
#include "app/level/DragLevelRig.h"

#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/level/DragGameplayController.h"
#include "gameplay/level/DragSubmoduleGameplayController.h"

using namespace leveltest;
using gameplay::CategoryID;

namespace {

// What the first level would hand on: the first names of the set, as many as it has places.
std::vector<std::string> FirstNames(LevelRig& rig, core::LevelId level, CategoryID category, int sub) {
    const auto& set =
        rig.Container().Resolve<gameplay::GameplayItemsConfig>().GetItemsConfig(level, category, sub);
    std::vector<std::string> names = set.StoredAdditionalItems();
    names.resize(std::min<std::size_t>(names.size(), 5));
    return names;
}

// The level entered with its names and played by the player that follows the hints alone, until the chain
// moves on to `next`.
template <class Gameplay>
void PlayByHints(core::LevelId level, CategoryID category, int sub, const std::string& next) {
    LevelRig rig(320, 240);
    ASSERT_TRUE(rig.Started());
    app::AutoPlayer::Options options;
    options.thinkSeconds = 0.2;
    options.cooldownSeconds = 0.1;
    app::AutoPlayer player(rig.Game().GetEngine(), options, [](const std::string&) {});
    DragLevelRig drag{rig};
    ASSERT_TRUE(drag.Enter<Gameplay>(level, category, sub, FirstNames(rig, level, category, sub)));
    EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == next; }, 60 * 90))
        << "still in " << rig.SceneName();
    EXPECT_GE(player.Gestures(), 3);
    for (const std::string& line : player.OutOfReach())
        ADD_FAILURE() << line;
}

std::string Name(const ::testing::TestParamInfo<int>& info) {
    return std::string(core::utils::EnumName(static_cast<CategoryID>(info.param)));
}

} // namespace

// Every category's practice level, played through by following its hints: each hint leads to the right drop.
class PracticeAutoplay : public ::testing::TestWithParam<int> {};

TEST_P(PracticeAutoplay, TheHintsAloneLeadThroughTheLevel) {
    const auto category = static_cast<CategoryID>(GetParam());
    PlayByHints<gameplay::DragGameplayController>(
        core::LevelId::Practice, category, 3,
        std::string(
            core::LevelName(gameplay::CurrentCycle::NextLevelAfter(core::LevelId::Practice, category))));
}

INSTANTIATE_TEST_SUITE_P(Categories, PracticeAutoplay, ::testing::Range(1, 8), Name);

// Every category that has the select-right level: the hints point only at the right item of each turn.
class SelectRightAutoplay : public ::testing::TestWithParam<int> {};

TEST_P(SelectRightAutoplay, TheHintsAloneLeadThroughTheLevel) {
    const auto category = static_cast<CategoryID>(GetParam());
    PlayByHints<gameplay::DragSubmoduleGameplayController>(
        core::LevelId::SelectRight, category, 3,
        std::string(
            core::LevelName(gameplay::CurrentCycle::NextLevelAfter(core::LevelId::SelectRight, category))));
}

INSTANTIATE_TEST_SUITE_P(Categories, SelectRightAutoplay,
                         ::testing::Values(static_cast<int>(CategoryID::Colors),
                                           static_cast<int>(CategoryID::Numbers),
                                           static_cast<int>(CategoryID::Professions),
                                           static_cast<int>(CategoryID::Shapes)),
                         Name);
