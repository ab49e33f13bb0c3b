/*
 * Walks the questionnaire page by page through its own buttons and checks what reaches the
 * preferences, the age store and the recording selection. The fixture keeps the preferences and
 * the selection for the whole test, while Open builds a new world, tween engine, age store,
 * container and popup, and Close drops the scene. A test can therefore leave the menu, come back
 * and see which answers survive. Current, One and TickOf find the page or button to press and
 * throw when it is not there, so a wrong page ends the test at once.
 */
#include "frontend/customization/CustomizationPopup.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/customization/CustomizationAcceptAgeButton.h"
#include "frontend/customization/CustomizationActivityAcceptButton.h"
#include "frontend/customization/CustomizationActivityButton.h"
#include "frontend/customization/CustomizationActivityStage.h"
#include "frontend/customization/CustomizationAgeStage.h"
#include "frontend/customization/CustomizationCategoriesAcceptButton.h"
#include "frontend/customization/CustomizationCategoriesStage.h"
#include "frontend/customization/CustomizationGenderButton.h"
#include "frontend/customization/CustomizationPopupArt.h"
#include "frontend/customization/CustomizationSetupStage.h"
#include "frontend/customization/ICategoriesSelection.h"
#include "frontend/logo/COPPA.h"
#include "frontend/logo/age/AgeInputView.h"
#include "support/FrameSteps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace frontend;
using gameplay::CategoryID;
using Categories = std::vector<CategoryID>;

// Takes what the accept buttons hand over. SelectedCategories gives back the last list set, so the
// favourites stored by one page can be read by a later one, and orderChanges counts the requests
// instead of reordering anything.
struct RecordingSelection : ICategoriesSelection {
    Categories selected, activities;
    int orderChanges = 0;
    Categories SelectedCategories() const override { return selected; }
    void SetSelectedCategories(Categories c) override { selected = std::move(c); }
    void SetSelectedActivities(Categories a) override { activities = std::move(a); }
    void ChangeCategoryOrder() override { ++orderChanges; }
};

// The questionnaire as the menu builds it, in a world of its own with real preferences; no text renderer,
// so its labels are left out and the pages are driven by their buttons.
struct QuestionnaireRig : ::testing::Test {
    // Declared before the store, so it is destroyed after it and the database file keeps its
    // folder while it is open.
    storagetest::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> store =
        std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
    // The popup is given a pointer to this object, so it stands above the world and outlives the
    // scene in it.
    RecordingSelection selection;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::TweenEngine> tweens;
    std::unique_ptr<COPPA> coppa;
    std::unique_ptr<engine::Container> container;
    CustomizationPopup* popup = nullptr;
    int closes = 0;
    // Every value the popup gives to the inactivity timer, in order. The count matters as much as
    // the values: it shows whether the popup is still writing.
    std::vector<float> hintTimer;

    QuestionnaireRig() {
        // Seeded before the scene is built, so whatever is drawn from this generator repeats from
        // run to run.
        core::utils::Random::Seed(7);
        Open();
    }
    ~QuestionnaireRig() override { Close(); }

    // A menu visit: a new scene with a new questionnaire.
    void Open() {
        // The world comes first because the tween engine and the container are both built on it,
        // and the bindings have to be in place before Build is given the container.
        world = std::make_unique<engine::World>();
        tweens = std::make_unique<engine::TweenEngine>(*world);
        coppa = std::make_unique<COPPA>(*store);
        container = std::make_unique<engine::Container>(world.get());
        container->Bind<engine::PreferenceStore>().FromInstance(*store);
        container->Bind<engine::TweenEngine>().FromInstance(*tweens);
        container->Bind<COPPA>().FromInstance(*coppa);
        popup = &CustomizationPopupArt::Build(*world, *container, &selection);
        popup->SetUserInactiveTimer([this](float v) { hintTimer.push_back(v); });
    }
    // The world goes while the container and the tweens its objects were built with still exist.
    // The popup pointer is dead from here until the next Open; the store and the selection stay.
    void Close() {
        world.reset();
        container.reset();
        tweens.reset();
    }
    void Frames(int n) { testsupport::StepWithTweens(*world, *tweens, n); }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame: 12.9 s
    // gives 774 even if the product comes out a hair below that.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // An ASSERT cannot be used in a function that returns a value, so a wrong page is noted as a
    // failure and then thrown, which stops the test before a null page is used.
    template <class T> T& Current() {
        auto* stage = dynamic_cast<T*>(popup->CurrentStage());
        EXPECT_NE(stage, nullptr) << "the current page is not the one expected";
        if (!stage) throw std::runtime_error("unexpected page");
        return *stage;
    }
    template <class T> std::vector<T*> On(engine::Component& page) {
        return page.Owner().GetComponentsInChildren<T>(true);
    }
    // Takes the first match when there are several; at() throws when the page has none.
    template <class T> T& One(engine::Component& page) { return *On<T>(page).at(0); }
    // Looks a tick up by its category and not by its place on the page, so the tests do not depend
    // on how the ticks are laid out.
    CustomizationCategoryButton& TickOf(engine::Component& page, CategoryID id) {
        for (auto* b : On<CustomizationCategoryButton>(page))
            if (b->CategoryId() == id) return *b;
        throw std::runtime_error("no tick for the category");
    }
};

TEST_F(QuestionnaireRig, AnswersReorderTheCategoriesAndTheEndIsStoredOnce) {
    ASSERT_FALSE(popup->IsCustomizationComplete());
    popup->Show([this] { ++closes; });
    Frames(1);
    One<CustomizationNextStageButton>(Current<CustomizationStage>()).SimulateClick();
    Frames(1);

    auto& age = Current<CustomizationAgeStage>();
    auto& view = One<logo::age::AgeInputView>(age);
    auto& acceptAge = One<CustomizationAcceptAgeButton>(age);
    // A missing collider and a disabled one both count as off, since neither can take a press.
    EXPECT_FALSE(acceptAge.Collider() && acceptAge.Collider()->Enabled()) << "no age yet: accept is off";
    // The leading zero is replaced by the next digit, so 0 and then 7 give the age 7.
    view.PickNumber(0);
    view.PickNumber(7);
    acceptAge.SimulateClick();
    Frames(1);
    // The age page is read after it has been left: a page keeps its answer and stays alive once
    // the next one is current.
    EXPECT_EQ(age.Age(), 7);
    EXPECT_TRUE(coppa->AgeExists());
    EXPECT_EQ(coppa->UserAge(), 0) << "the store is told an age exists, not the age";

    auto& gender = Current<CustomizationGenderStage>();
    for (auto* b : On<CustomizationGenderButton>(gender)) {
        b->SimulateClick();
        break; // the boy's button comes first
    }
    Frames(1);
    EXPECT_EQ(gender.Gender(), CustomizationGender::Male);

    // Favourites: every tick starts on; switching Colors off and on again moves it to the end.
    auto& favourites = Current<CustomizationCategoriesStage>();
    EXPECT_EQ(favourites.CategoryOrder().size(), 7u);
    for (CategoryID id :
         {CategoryID::Colors, CategoryID::Numbers, CategoryID::Plants, CategoryID::Professions})
        TickOf(favourites, id).SimulateClick();
    // The four clicks above leave Shapes, Transport and Animals in their old order. This fifth
    // click puts Colors back behind them, so the list has four entries and Colors is no longer
    // where it was.
    TickOf(favourites, CategoryID::Colors).SimulateClick();
    EXPECT_EQ(favourites.CategoryOrder(), (Categories{CategoryID::Shapes, CategoryID::Transport,
                                                      CategoryID::Animals, CategoryID::Colors}));
    EXPECT_FALSE(TickOf(favourites, CategoryID::Numbers).Ticked());
    One<CustomizationCategoriesAcceptButton>(favourites).SimulateClick();
    Frames(1);
    // The list arrives in the order of ticking, which the next page relies on for its layout.
    EXPECT_EQ(selection.selected, favourites.CategoryOrder());

    // Activities: the favourites first in their order, the rest after them.
    auto& activities = Current<CustomizationActivityStage>();
    const Categories display = activities.DisplayOrder();
    ASSERT_EQ(display.size(), 7u);
    // Four favourites were kept, so the first four places must match them exactly; the three
    // others only have to be present, which the size check covers.
    EXPECT_EQ(Categories(display.begin(), display.begin() + 4), selection.selected);
    // Activities start switched on, so a click removes one. The two categories passed over here
    // are the ones that must be reported as liked.
    for (auto* b : On<CustomizationActivityButton>(activities))
        if (b->CategoryId() != CategoryID::Animals && b->CategoryId() != CategoryID::Numbers)
            b->SimulateClick();
    // Still zero although the favourites were accepted: the reorder is asked for once, when the
    // activities are accepted.
    EXPECT_EQ(selection.orderChanges, 0);
    One<CustomizationActivityAcceptButton>(activities).SimulateClick();
    Frames(1);
    EXPECT_EQ(selection.orderChanges, 1);
    Categories liked = selection.activities;
    // Sorted because the order of the liked activities is not under test. The expected list is
    // therefore written in the order of the enum's values.
    std::sort(liked.begin(), liked.end());
    EXPECT_EQ(liked, (Categories{CategoryID::Animals, CategoryID::Numbers}));

    auto& setup = Current<CustomizationSetupStage>();
    const auto said = setup.AnswerTexts();
    EXPECT_EQ(said[0], "Boy");
    EXPECT_EQ(said[1], "Age: 7");
    EXPECT_FALSE(popup->IsCustomizationComplete());
    // Together with the frame already run this is 775 frames, just short of the 780 that make 13
    // s. The 0.2 s below adds 12 and passes the mark.
    Seconds(12.9);
    EXPECT_EQ(popup->CurrentStage(), &setup) << "the setup page lasts 13 s";
    EXPECT_FALSE(popup->IsCustomizationComplete());
    Seconds(0.2);
    EXPECT_TRUE(popup->IsCustomizationComplete()) << "stored as soon as the last page ends";
    EXPECT_EQ(closes, 0) << "the close runs after the window's flight";
    // Long enough for the window to fly off. Only then does the callback given to Show run,
    // exactly once, with the popup's object switched off.
    Seconds(2.1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    ASSERT_FALSE(hintTimer.empty());
    // Zero is the only value written while the questionnaire is open, so the idle hints never get
    // a running timer.
    EXPECT_TRUE(std::all_of(hintTimer.begin(), hintTimer.end(), [](float v) { return v == 0; }));
    const std::size_t writes = hintTimer.size();
    Frames(5);
    EXPECT_EQ(hintTimer.size(), writes) << "closed: the hints are left alone";

    // The next visit of the menu does not ask again.
    Close();
    // The store object is the same one, so this shows that a new popup reads the stored answer,
    // not that the answer has reached the disk.
    Open();
    EXPECT_TRUE(popup->IsCustomizationComplete());
}

TEST_F(QuestionnaireRig, LeavingMidWayKeepsTheOrderButAsksAgainFromTheStart) {
    popup->Show([this] { ++closes; });
    Frames(1);
    One<CustomizationNextStageButton>(Current<CustomizationStage>()).SimulateClick();
    // No frame is run after the click above: the next page is already current when the click
    // returns.
    auto& view = One<logo::age::AgeInputView>(Current<CustomizationAgeStage>());
    view.PickNumber(5);
    One<CustomizationAcceptAgeButton>(Current<CustomizationAgeStage>()).SimulateClick();
    Frames(1);
    // No gender pressed: the page is left by another way in (its stage list moves on).
    popup->GoToNextStage();
    Frames(1);
    // Nothing ticked on either page.
    auto& favourites = Current<CustomizationCategoriesStage>();
    // Every tick starts on, so one click each empties the list. An empty list is accepted like any
    // other.
    for (auto* b : On<CustomizationCategoryButton>(favourites))
        b->SimulateClick();
    One<CustomizationCategoriesAcceptButton>(favourites).SimulateClick();
    Frames(1);
    EXPECT_TRUE(selection.selected.empty());
    auto& activities = Current<CustomizationActivityStage>();
    EXPECT_EQ(activities.DisplayOrder().size(), 7u) << "with no favourites every category shows";
    for (auto* b : On<CustomizationActivityButton>(activities))
        b->SimulateClick();
    One<CustomizationActivityAcceptButton>(activities).SimulateClick();
    Frames(1);
    // The reorder is asked for even when no favourite and no activity was chosen.
    EXPECT_EQ(selection.orderChanges, 1);
    auto& setup = Current<CustomizationSetupStage>();
    EXPECT_EQ(setup.AnswerTexts()[0], "Girl") << "no gender given reads as the girl's text";
    EXPECT_EQ(setup.AnswerTexts()[1], "Age: 5");
    EXPECT_FALSE(setup.AnswerTexts()[2].empty()) << "with nothing ticked, any activity is named";
    // Well inside the 13 s of the setup page, so the end has not been stored when the scene goes.
    Seconds(4);

    // The app is left here: the scene goes.
    Close();
    // Dropping the scene is not a close: the callback given to Show must not run.
    EXPECT_EQ(closes, 0);
    Open();
    EXPECT_FALSE(popup->IsCustomizationComplete());
    popup->Show([this] { ++closes; });
    Frames(1);
    EXPECT_NE(dynamic_cast<CustomizationStage*>(popup->CurrentStage()), nullptr);
    // The name settles which page this is; the cast alone only proves the type of the page.
    EXPECT_EQ(popup->CurrentStage()->StageName(), "Hello") << "it starts again from its first page";
}

} // namespace
