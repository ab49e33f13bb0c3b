#include "app/AutoPlayer.h"
#include "app/menu/MenuRig.h"

#include "core/files/JsonSettings.h"
#include "core/popups/PopupManager.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/text/Label.h"
#include "engine/ui/AlertDialog.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/SelectSubCategoryButton.h"
#include "frontend/menu/SelectSubCategoryPopup.h"
#include "gameplay/cycle/CategoryID.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "platform/ads/StandInAdNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

using namespace leveltest;
using core::LevelId;
using frontend::MainMenuState;
using gameplay::CategoryID;

namespace {

struct Shape {
    const char* name;
    int width, height;
};
// The screen shapes the hints must fit: every point of every gesture on screen at each of them.
constexpr Shape Shapes[] = {{"4x3", 320, 240}, {"16x9", 480, 270}, {"2x1", 540, 270}};

struct Chain {
    CategoryID category;
    int subCategory;
    Shape shape;
};

// Each chain on one of the shapes in turn, so that every category meets all three.
std::vector<Chain> EveryChain() {
    std::vector<Chain> chains;
    for (int category = 1; category <= 7; ++category)
        for (int sub = 1; sub <= gameplay::CurrentCycle::SubcategoryCount; ++sub)
            chains.push_back(
                {static_cast<CategoryID>(category), sub, Shapes[chains.size() % std::size(Shapes)]});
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

// Where a child puts a finger on a carriage: the middle of its picture.
engine::Vec3 Middle(const frontend::CarriageCategory& carriage) {
    return carriage.GetTransform().Position() + engine::Vec3{0, 2.7f, 0};
}

// The carriage of the category nearest the centre (the train repeats carriages at its ends).
frontend::CarriageCategory* NearestOf(menutest::MenuRig& rig, CategoryID category) {
    frontend::CarriageCategory* nearest = nullptr;
    for (auto& ref : rig.Train()->Segments()) {
        frontend::CarriageCategory* c = ref.Get();
        if (!c || !c->Owner().ActiveInHierarchy() || c->CategoryId() != category) continue;
        if (!nearest ||
            std::abs(c->GetTransform().Position().x) < std::abs(nearest->GetTransform().Position().x))
            nearest = c;
    }
    return nearest;
}

// A swipe of a page along the train, towards the side the carriage waits on.
void SwipeTowards(menutest::MenuRig& rig, const frontend::CarriageCategory& carriage) {
    const float direction = carriage.GetTransform().Position().x > 0 ? -1.0f : 1.0f;
    const engine::Vec3 from{0, Middle(carriage).y, 0};
    const engine::Vec2 a = rig.Camera()->WorldToScreenPoint(from);
    const engine::Vec2 b = rig.Camera()->WorldToScreenPoint(from + engine::Vec3{5 * direction, 0, 0});
    rig.Finger(SDL_FINGERDOWN, a);
    rig.Frames(1);
    for (int i = 1; i <= 6; ++i) {
        rig.Finger(SDL_FINGERMOTION, a + (b - a) * (static_cast<float>(i) / 6));
        rig.Frames(1);
    }
    rig.Finger(SDL_FINGERUP, b);
    rig.Frames(1);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The text of the dialog's body on screen, if a dialog is up.
std::string DialogBody(menutest::MenuRig& rig) {
    if (!rig.Game().GetEngine().Dialogs().IsShowing()) return {};
    for (engine::Label* label : rig.World().FindComponents<engine::Label>())
        if (label->Owner().Name() == "Body" && label->Owner().ActiveInHierarchy() &&
            label->Owner().Layer() == engine::AlertDialog::Layer)
            return label->Text();
    return {};
}

// The sub-category choice on top of the stack, shown and still.
frontend::SelectSubCategoryPopup* ShownChoice(menutest::MenuRig& rig) {
    core::PopupManager& popups = rig.Popups();
    if (!popups.IsAnyPopupsOpened() || popups.IsAnimating()) return nullptr;
    auto* popup = dynamic_cast<frontend::SelectSubCategoryPopup*>(popups.PopupAt(popups.StackSize() - 1));
    return popup && popup->IsShown() && popup->Content() ? popup : nullptr;
}

} // namespace

// Every chain of every category and sub-category, on one of three screen shapes, begun at the menu as a child
// begins it: the play button, the carriage train swiped to the category's carriage, a tap on it, the
// sub-category in the real choice popup, all as fingers through the real input path. Then the automatic
// player alone plays the chain by its hints, each level in turn, until the last one is won. A sub-category
// that needs an advert opens through the stand-in network's rewarded advert, which closes by itself with its
// reward, as every run without a real network does.
TEST_P(ChainAutoplay, TheHintsAloneLeadThroughTheWholeChain) {
    const Chain chain = GetParam();
    menutest::MenuRig rig(chain.shape.width, chain.shape.height, /*standInPopups=*/false);
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());

    // The play button takes a tap once it offers its hint.
    auto* play =
        rig.Object("PlayButton") ? rig.Object("PlayButton")->GetComponent<frontend::PlayButton>() : nullptr;
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(rig.RunUntil([&] { return play->IsAvailable(); }, 60 * 10));
    rig.TapWorld(play->GetTransform().Position());
    ASSERT_TRUE(rig.RunUntilState(MainMenuState::ChooseCategory, 60 * 8));

    // Swiped along until the category's carriage stands in the centre showing its sign.
    const auto centred = [&] {
        frontend::CarriageCategory* c = NearestOf(rig, chain.category);
        return c && c->IsButtonShown() && c->IsAvailable();
    };
    for (int swipes = 0; swipes < 12 && !rig.RunUntil(centred, 60); ++swipes) {
        frontend::CarriageCategory* c = NearestOf(rig, chain.category);
        ASSERT_NE(c, nullptr) << "no carriage of the category on the train";
        SwipeTowards(rig, *c);
    }
    ASSERT_TRUE(centred()) << "the carriage never reached the centre";
    rig.TapWorld(Middle(*NearestOf(rig, chain.category)));
    ASSERT_TRUE(rig.RunUntil([&] { return ShownChoice(rig) != nullptr; }, 60 * 3));
    EXPECT_EQ(rig.Cycle().SelectedCategory(), chain.category);

    frontend::SelectSubCategoryPopup& choice = *ShownChoice(rig);
    const auto buttons = choice.Content()->Buttons();
    ASSERT_EQ(buttons.size(), 5u);
    frontend::SelectSubCategoryButton& button = *buttons[static_cast<std::size_t>(chain.subCategory - 1)];
    ASSERT_EQ(button.SubCategory(), chain.subCategory);
    const bool advert = button.ContentType() == gameplay::ContentType::Ads;
    rig.TapPopupObject(button.Owner());

    // An open sub-category is never refused, and an advert one opens once its advert is watched.
    ASSERT_TRUE(rig.RunUntil(
        [&] { return rig.SceneName() == "Familiarization" && rig.Tapping() && rig.Tapping()->CurrentItem(); },
        60 * 15))
        << (advert ? "the advert sub-category did not open through its advert"
                   : "the open sub-category did not start")
        << "; in " << rig.SceneName() << " " << DialogBody(rig);
    EXPECT_EQ(rig.Cycle().SelectedCategory(), chain.category);
    EXPECT_EQ(rig.Cycle().SelectedSubcategory(), chain.subCategory);

    std::vector<std::string> visited{"Familiarization"};
    auto sub =
        rig.World().SceneLoaded.Subscribe([&](const engine::Scene& s) { visited.push_back(s.Name()); });
    std::vector<std::string> lines;
    app::AutoPlayer::Options options;
    options.thinkSeconds = 0.2;
    app::AutoPlayer player(rig.Game().GetEngine(), options,
                           [&](const std::string& l) { lines.push_back(l); });
    const std::vector<std::string> levels = LevelsOf(chain.category);
    auto& popups = rig.Popups();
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
    EXPECT_TRUE(player.OutOfReach().empty()) << log;
}

// With no advert to be had (every zone of the network failing), the advert sub-category answers with the
// lost-internet message: the menu and the choice stay, and the free sub-categories beside it still open.
TEST(ChainFromTheMenu, WithNoAdvertTheAdvertSubcategoryTellsWhyAndTheFreeOnesStillOpen) {
    menutest::MenuRig rig(480, 270, /*standInPopups=*/false);
    ASSERT_TRUE(rig.Started());
    platform::StandInZoneScript failing;
    failing.load = platform::StandInLoadOutcome::Fail;
    rig.Container().Resolve<platform::StandInAdNetwork>().SetScript("*", failing);
    ASSERT_TRUE(rig.InMenu());
    auto* play = rig.Object("PlayButton")->GetComponent<frontend::PlayButton>();
    ASSERT_TRUE(rig.RunUntil([&] { return play->IsAvailable(); }, 60 * 10));
    rig.TapWorld(play->GetTransform().Position());
    ASSERT_TRUE(rig.RunUntilState(MainMenuState::ChooseCategory, 60 * 8));
    frontend::CarriageCategory* carriage = nullptr;
    ASSERT_TRUE(rig.RunUntil(
        [&] {
            for (auto& ref : rig.Train()->Segments())
                if (auto* c = ref.Get(); c && c->IsButtonShown() && c->IsAvailable()) carriage = c;
            return carriage != nullptr;
        },
        60 * 5));
    rig.TapWorld(Middle(*carriage));
    ASSERT_TRUE(rig.RunUntil([&] { return ShownChoice(rig) != nullptr; }, 60 * 3));
    const auto buttons = ShownChoice(rig)->Content()->Buttons();
    ASSERT_EQ(buttons.size(), 5u);
    frontend::SelectSubCategoryButton& advert = *buttons[1];
    ASSERT_EQ(advert.ContentType(), gameplay::ContentType::Ads);
    rig.Frames(60 * 3); // long past every zone's failed load
    rig.TapPopupObject(advert.Owner());
    ASSERT_TRUE(rig.RunUntil([&] { return !DialogBody(rig).empty(); }, 60 * 3))
        << "an advert sub-category with no advert showed nothing";
    EXPECT_NE(Lower(DialogBody(rig)).find("internet"), std::string::npos) << DialogBody(rig);
    rig.Game().GetEngine().Dialogs().PressForTest(0);
    rig.Frames(30);
    EXPECT_EQ(rig.SceneName(), "MainMenu");
    ASSERT_NE(ShownChoice(rig), nullptr) << "the choice stays open";
    rig.TapPopupObject(ShownChoice(rig)->Content()->Buttons()[0]->Owner());
    EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "Familiarization"; }, 60 * 10))
        << "a free sub-category beside it no longer opens";
}

INSTANTIATE_TEST_SUITE_P(Every, ChainAutoplay, ::testing::ValuesIn(EveryChain()),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             return std::string(core::utils::EnumName(info.param.category)) + "_" +
                                    std::to_string(info.param.subCategory) + "_" + info.param.shape.name;
                         });
