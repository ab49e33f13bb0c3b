#include "app/level/LevelRig.h"

#include "app/AutoPlayer.h"

#include "core/popups/PopupManager.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/items/RightWrongClickItem.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/level/HiddenObjectGameController.h"
#include "gameplay/progress/ItemsProgressBar.h"
#include "gameplay/progress/ItemsProgressBarItem.h"
#include "gameplay/progress/WinParticlesScreen.h"
#include "support/LogCapture.h"
#include "BuildPaths.h"

using namespace leveltest;
using gameplay::CategoryID;

namespace {

gameplay::HiddenObjectGameController* Hidden(LevelRig& rig) {
    auto* controller = rig.Controller();
    return controller ? dynamic_cast<gameplay::HiddenObjectGameController*>(controller->Gameplay()) : nullptr;
}

// The level loaded with the names the first level would have handed on, and its items tappable.
bool EnterHidden(LevelRig& rig, CategoryID category, int sub, const std::vector<std::string>& used) {
    rig.Cycle().SetSelectedCategory(category);
    rig.Cycle().SetSelectedSubcategory(sub);
    rig.Cycle().SetUsedItems(used);
    auto& changer = rig.Container().Resolve<core::LevelChanger>();
    rig.RunUntil([&] { return !changer.IsLoadingStarted(); }, 600);
    changer.StartLoadLevel(core::LevelId::HiddenObject, true);
    const bool in = rig.RunUntil(
        [&] {
            auto* h = Hidden(rig);
            return rig.SceneName() == "HiddenObject" && h && !changer.IsLoadingStarted() &&
                   !h->RightItems().empty() && h->RightItems().front()->IsAvailable();
        },
        600);
    rig.Frames(20); // the load screen's fade
    return in;
}

bool ShowsFound(gameplay::ItemsProgressBarItem& icon) {
    engine::Transform* colored = icon.Owner().FindChild("Colored");
    auto* sprite = colored ? colored->Owner().GetComponent<engine::Renderer>() : nullptr;
    return sprite && sprite->Enabled();
}

std::vector<std::string> FirstNames(LevelRig& rig, CategoryID category, int sub, std::size_t count) {
    auto& set = rig.Container().Resolve<gameplay::GameplayItemsConfig>().GetItemsConfig(
        core::LevelId::HiddenObject, category, sub);
    std::vector<std::string> names = set.StoredAdditionalItems();
    names.resize(count);
    std::reverse(names.begin(), names.end()); // not the table's order
    return names;
}

} // namespace

// Every category that ends with this level, played by finger through the real input path: the icons follow
// the first level's order, a find locks out every other tap while it is shown, its icon lights up as it
// flies there, and the level is won when the last one arrives.
class HiddenObjectPlay : public ::testing::TestWithParam<CategoryID> {};

TEST_P(HiddenObjectPlay, FindingEveryItemWinsTheLevel) {
    LevelRig rig(640, 480);
    ASSERT_TRUE(rig.Started());
    const CategoryID category = GetParam();
    const int sub = static_cast<int>(category) % 5 + 1;
    const std::vector<std::string> used = FirstNames(rig, category, sub, 5);
    ASSERT_TRUE(EnterHidden(rig, category, sub, used));
    gameplay::HiddenObjectGameController* level = Hidden(rig);
    auto* bar = dynamic_cast<gameplay::ItemsProgressBar*>(level->ProgressBar());
    ASSERT_NE(bar, nullptr);

    // Items and icons in the order the first level played them, each icon on its place in the row.
    ASSERT_EQ(level->Items().size(), used.size());
    ASSERT_EQ(bar->Items().size(), used.size());
    for (std::size_t i = 0; i < used.size(); ++i) {
        auto* item = dynamic_cast<gameplay::RightWrongClickItem*>(level->Items()[i].Get());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Owner().Name(), "Item_" + used[i]);
        EXPECT_EQ(bar->Items()[i].Get(), item->ProgressBarObj());
        EXPECT_EQ(item->ProgressBarObj()->GetTransform().Parent(), &bar->ItemWaypoints()[i]->GetTransform());
        EXPECT_FALSE(ShowsFound(*item->ProgressBarObj()));
        EXPECT_TRUE(item->IsAvailable()); // every item at once
    }

    int completed = 0;
    auto sub1 = level->OnGameplayComplete.Subscribe([&] { ++completed; });
    std::vector<gameplay::RightWrongClickItem*> order;
    for (auto& ref : level->Items())
        order.push_back(dynamic_cast<gameplay::RightWrongClickItem*>(ref.Get()));
    // Found from the last to the first, so the row fills out of its order.
    std::reverse(order.begin(), order.end());
    for (std::size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE(order[k]->Owner().Name());
        gameplay::RightWrongClickItem* found = order[k];
        gameplay::ItemsProgressBarItem* icon = found->ProgressBarObj();
        const std::size_t hiddenBefore = level->RightItems().size();
        rig.Tap(found->GetTransform().Position());
        // Frames since the frame of the tap's release, which found the item.
        int elapsed = 0;
        const auto until = [&](int frame) {
            rig.Frames(frame - elapsed);
            elapsed = frame;
        };
        EXPECT_TRUE(level->IsZooming());
        EXPECT_FALSE(rig.Camera()->InputEnabled());

        // Half a second in, the item is in the middle; a tap on another item does nothing.
        until(31);
        EXPECT_NEAR(found->GetTransform().Position().x, 0, 1e-3);
        EXPECT_NEAR(found->GetTransform().Position().y, 0, 1e-3);
        if (k + 1 < order.size()) {
            gameplay::RightWrongClickItem* other = order[k + 1];
            const engine::Vec3 before = other->GetTransform().Position();
            EXPECT_FALSE(other->IsAvailable());
            rig.Tap(before);
            elapsed += 2;
            EXPECT_EQ(other->GetTransform().Position().z, before.z);
            EXPECT_EQ(level->RightItems().size(), hiddenBefore);
        }
        // The icon stays dark until the flight starts, 1.5 s after the tap.
        until(86);
        EXPECT_FALSE(ShowsFound(*icon));
        EXPECT_TRUE(level->IsZooming());
        until(94);
        EXPECT_TRUE(ShowsFound(*icon));
        EXPECT_FALSE(level->IsZooming());
        EXPECT_TRUE(rig.Camera()->InputEnabled());
        EXPECT_EQ(level->RightItems().size(), hiddenBefore - 1);
        if (k + 1 < order.size()) {
            EXPECT_TRUE(order[k + 1]->IsAvailable());
        }
        // 1.85 s after the tap the item is in its icon: the last one wins the level.
        until(108);
        EXPECT_EQ(completed, 0);
        until(114);
        EXPECT_NEAR(found->GetTransform().LocalScale().x, 0, 1e-3);
        EXPECT_EQ(completed, k + 1 == order.size() ? 1 : 0);
    }
    // Then the end of the chain: after the celebration the win popup, and the level has ended once.
    auto& popups = rig.Container().Resolve<core::PopupManager>();
    EXPECT_TRUE(rig.RunUntil(
        [&] { return popups.IsAnyPopupsOpened() && popups.LastPopupId() == core::PopupId::Win; }, 60 * 12))
        << "in " << rig.SceneName();
    EXPECT_EQ(rig.SceneName(), "HiddenObject");
    EXPECT_EQ(completed, 1);
}

INSTANTIATE_TEST_SUITE_P(Categories, HiddenObjectPlay,
                         ::testing::Values(CategoryID::Animals, CategoryID::Plants, CategoryID::Transport,
                                           CategoryID::Professions),
                         [](const auto& info) { return std::string(core::utils::EnumName(info.param)); });

TEST(HiddenObjectLevel, MoreNamesThanPlacesStopsTheStartCleanlyAndReturnsToTheMenu) {
    LevelRig rig(640, 480);
    ASSERT_TRUE(rig.Started());
    testsupport::LogCapture log;
    rig.Cycle().SetSelectedCategory(CategoryID::Plants);
    rig.Cycle().SetSelectedSubcategory(5);
    rig.Cycle().SetUsedItems({"Oak", "Fir", "PalmTree", "Birch", "AppleTree", "Willow"});
    auto& changer = rig.Container().Resolve<core::LevelChanger>();
    rig.RunUntil([&] { return !changer.IsLoadingStarted(); }, 600);
    changer.StartLoadLevel(core::LevelId::HiddenObject, true);
    EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "MainMenu"; }, 600));
    EXPECT_TRUE(log.Contains("HiddenObject_Plants_5: 6 items to hide but only 5 places"))
        << log.Lines().size();
}

TEST(HiddenObjectLevel, WithoutNamesFromTheFirstLevelItHidesSomeOfItsOwnSet) {
    LevelRig rig(640, 480);
    ASSERT_TRUE(rig.Started());
    // Another chain's names (the defaults of a fresh run) are not this set's.
    ASSERT_TRUE(EnterHidden(rig, CategoryID::Transport, 2, {"SeaBoat", "SeaGalley"}));
    auto* level = Hidden(rig);
    EXPECT_EQ(level->RightItems().size(), 5u);
}

// The level at 4:3, 16:9 and 2:1: every hidden item, cover, icon and the title character stay on the
// screen; shots of the start and of a find go to the build's screenshots folder to be looked at.
TEST(HiddenObjectLook, NothingIsCutOffAtAnyScreenShape) {
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "hidden";
    fs::create_directories(shots);
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{2160, 1080}}) {
        std::vector<CategoryID> categories{CategoryID::Animals, CategoryID::Transport};
        if (w == 1024) categories.insert(categories.end(), {CategoryID::Plants, CategoryID::Professions});
        for (CategoryID category : categories) {
            const std::string name = std::string(core::utils::EnumName(category)) + "-" + std::to_string(w) +
                                     "x" + std::to_string(h);
            SCOPED_TRACE(name);
            LevelRig rig(w, h, shots);
            ASSERT_TRUE(rig.Started());
            ASSERT_TRUE(EnterHidden(rig, category, 3, FirstNames(rig, category, 3, 5)));
            rig.Frames(20);
            const engine::Rect view = rig.Camera()->VisibleWorldRect();
            for (auto* r : rig.World().FindComponents<engine::Renderer>()) {
                const engine::GameObject& o = r->Owner();
                if (o.GetComponentInParent<gameplay::GamePlayBackground>() ||
                    o.GetComponentInParent<gameplay::WinParticlesScreen>() ||
                    o.GetComponentInParent<engine::ParticleSystem>() || !r->Enabled())
                    continue;
                const engine::Rect b = r->Bounds();
                if (b.width <= 0) continue;
                constexpr float e = 0.01f;
                EXPECT_TRUE(b.x >= view.x - e && b.y >= view.y - e &&
                            b.x + b.width <= view.x + view.width + e &&
                            b.y + b.height <= view.y + view.height + e)
                    << o.Name() << " under "
                    << (o.ParentObject() ? o.ParentObject()->Name() : std::string("-"));
            }
            rig.Game().GetEngine().RequestScreenshot("hidden-start-" + name);
            // Left alone, the hand of the hint points at an item.
            rig.Frames(5 * 60);
            rig.Game().GetEngine().RequestScreenshot("hidden-hint-" + name);
            rig.Frames(1);
            auto* level = Hidden(rig);
            rig.Tap(level->RightItems().front()->GetTransform().Position());
            rig.Frames(40);
            rig.Game().GetEngine().RequestScreenshot("hidden-found-" + name);
            rig.Frames(1);
        }
    }
}

// A player that only follows the inactivity hints finds every item of each category's level.
class HiddenObjectAutoplay : public ::testing::TestWithParam<CategoryID> {};

TEST_P(HiddenObjectAutoplay, ThePlayerFollowingTheHintsFindsEveryItem) {
    LevelRig rig(640, 480);
    ASSERT_TRUE(rig.Started());
    const CategoryID category = GetParam();
    app::AutoPlayer::Options options;
    options.idleLimitSeconds = 30;
    app::AutoPlayer player(rig.Game().GetEngine(), options);
    ASSERT_TRUE(EnterHidden(rig, category, 2, FirstNames(rig, category, 2, 5)));
    gameplay::HiddenObjectGameController* level = Hidden(rig);
    int completed = 0;
    auto subscription = level->OnGameplayComplete.Subscribe([&] { ++completed; });
    const int before = player.Gestures();
    // Five finds, each after the 4 s hint delay, a look at the hint and the 1.85 s show.
    EXPECT_TRUE(rig.RunUntil([&] { return completed > 0; }, 60 * 60));
    EXPECT_EQ(completed, 1);
    EXPECT_GE(player.Gestures() - before, 5);
    EXPECT_TRUE(level->RightItems().empty());
}

INSTANTIATE_TEST_SUITE_P(Categories, HiddenObjectAutoplay,
                         ::testing::Values(CategoryID::Animals, CategoryID::Plants, CategoryID::Transport,
                                           CategoryID::Professions),
                         [](const auto& info) { return std::string(core::utils::EnumName(info.param)); });
