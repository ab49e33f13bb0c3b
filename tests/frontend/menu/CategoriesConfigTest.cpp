/*
 * Runs the saved category order and the advert rule for sub-categories through a real container on
 * a temp folder. The fixture builds the store, the installers and the config in Start(); Restart()
 * tears them down and builds them again on the same files, so what a test reads afterwards comes
 * from disk or from the defaults. The order file is Base64 text around a JSON list, which the
 * tests also write by hand to try damaged content. Random and FileManager are static state, so
 * they are set up and reset around each test.
 */
#include "frontend/menu/CategoriesConfig.h"
#include "core/content/ContentServiceInstaller.h"
#include "core/files/Base64.h"
#include "core/files/FileManager.h"
#include "core/install/LevelChangerInstaller.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/storage/PreferenceStore.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/install/GameplayInstaller.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using frontend::CategoriesConfig;
using gameplay::CategoryID;
using gameplay::ContentType;
using Order = std::vector<CategoryID>;

namespace {

// The application container's part of it: the real cycle, content service and category order over a
// preference store and an app cache on a temp dir. Restart() is the next launch on the same folder.
class CategoriesConfigTest : public ::testing::Test {
protected:
    storagetest::TempFolder folder;
    engine::World world;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::Container> container;
    // Found again by Start(). Anything else resolved from the container goes stale at Restart()
    // too, so resolve it after the restart and don't keep it across one.
    CategoriesConfig* config = nullptr;
    // Passed to the content installer inside Start(), so a change takes effect with the next
    // Restart().
    bool adsEnabled = true;
    core::RuntimeEnvironment environment{engine::RuntimePlatform::Android, false};

    void SetUp() override {
        // The file manager has to point at the temp folder before Start() builds a config that may
        // load the saved order.
        core::utils::FileManager::Configure(folder.Path(), nullptr);
        // Level ids map to scenes by name, so each gets an empty scene. The world outlives
        // Restart(), so this is done once per test and not in Start().
        for (core::LevelId id : core::AllLevelIds)
            world.RegisterScene(std::string(core::LevelName(id)), [](engine::Scene&, engine::Container&) {});
        Start();
    }
    void TearDown() override {
        // The container is disposed while the file manager still points at the temp folder. The
        // resets then keep this test's path and random seed from reaching the next test.
        Stop();
        core::utils::FileManager::Reset();
        core::utils::Random::Reset();
    }
    void Start() {
        // The same file name on each start, so preferences written before a Restart() are there
        // after it.
        prefs = std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
        container = std::make_unique<engine::Container>(&world);
        container->Bind<engine::World>().FromInstance(world);
        container->Bind<engine::PreferenceStore>().FromInstance(*prefs);
        container->Bind<core::RuntimeEnvironment>().FromInstance(environment);
        core::LevelChangerInstaller::Install(*container, std::nullopt);
        core::ContentServiceInstaller::Install(*container, adsEnabled);
        gameplay::GameplayInstaller::Install(*container);
        frontend::CategoriesConfigInstaller::Install(*container);
        container->Start();
        config = &container->Resolve<CategoriesConfig>();
    }
    // The container was bound to the store by reference, so it goes first and the store after it.
    // With no container there is nothing to undo, and a second call returns at once.
    void Stop() {
        if (!container) return;
        container->Dispose();
        container.reset();
        prefs.reset();
    }
    void Restart() {
        Stop();
        Start();
    }
    // The saved file as the next launch finds it.
    void WriteSaved(std::string_view text) {
        // Goes straight to the folder, past the FileManager, so the running config is not told.
        // Call Restart() for the text to be read.
        folder.Write("AppCache/GameplayConfig", core::utils::Base64Encode(text));
    }
    // Load() hands back decoded text, which is why callers can parse it as JSON. A failed load and
    // an empty text both count as nothing saved.
    std::optional<std::string> SavedText() const {
        const auto text = core::utils::FileManager::Load(CategoriesConfig::CATEGORY_ORDER_FILE_NAME);
        if (!text.Ok() || text.value.empty()) return std::nullopt;
        return text.value;
    }
    // Compares a stretch of the order without regard to the shuffle inside it. A repeated id would
    // make the set smaller than the expected one, so duplicates fail as well.
    static std::set<CategoryID> SetOf(Order::const_iterator from, Order::const_iterator to) {
        return {from, to};
    }
};

} // namespace

TEST_F(CategoriesConfigTest, AFreshInstallHasTheDefaultOrderAndSavesNothing) {
    EXPECT_FALSE(config->HasSavedOrder());
    EXPECT_EQ(config->CategoryOrder(), CategoriesConfig::DefaultCategoryOrder());
    EXPECT_EQ(config->CategoryOrder().front(), CategoryID::Colors);
    // Reading the order must not write the default to disk, or a fresh install would look like one
    // with a saved choice.
    EXPECT_FALSE(SavedText());
}

TEST_F(CategoriesConfigTest, TheAnswersOrderTheCategoriesInGroupsShuffledFromTheSeed) {
    config->SetSelectedCategories({CategoryID::Animals, CategoryID::Shapes, CategoryID::Numbers});
    // Animals and Shapes are in both answers, Numbers and Plants in one of them, and Colors,
    // Professions and Transport in neither. That gives groups of 2, 2 and 3 in this sequence.
    // Plants is named twice here but still ranks with the single mentions.
    config->SetSelectedActivities(
        {CategoryID::Shapes, CategoryID::Plants, CategoryID::Animals, CategoryID::Plants});
    core::utils::Random::Seed(42);
    config->ChangeCategoryOrder();
    const Order first = config->CategoryOrder();

    // An assertion that stops the test, because the iterator offsets below would run past the end
    // of a shorter order.
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(SetOf(first.begin(), first.begin() + 2), (std::set{CategoryID::Animals, CategoryID::Shapes}));
    EXPECT_EQ(SetOf(first.begin() + 2, first.begin() + 4),
              (std::set{CategoryID::Numbers, CategoryID::Plants}));
    EXPECT_EQ(SetOf(first.begin() + 4, first.end()),
              (std::set{CategoryID::Colors, CategoryID::Professions, CategoryID::Transport}));

    // The same seed gives the same order: the shuffle draws from the run's one source only.
    core::utils::Random::Seed(42);
    // The order in force is now the first result and not the default, so an equal outcome also
    // shows that the shuffle starts from the answers and not from the current order.
    config->ChangeCategoryOrder();
    EXPECT_EQ(config->CategoryOrder(), first);

    // Saved as indented names, and read back by the next launch.
    const auto saved = SavedText();
    ASSERT_TRUE(saved);
    // A line break, two spaces and a quote: one name to a line, indented by two.
    EXPECT_NE(saved->find("\n  \""), std::string::npos) << *saved;
    EXPECT_EQ(nlohmann::json::parse(*saved).size(), 7u);
    Restart();
    EXPECT_TRUE(config->HasSavedOrder());
    EXPECT_EQ(config->CategoryOrder(), first);
}

TEST_F(CategoriesConfigTest, NoAnswersShuffleTheWholeDefaultOrder) {
    core::utils::Random::Seed(3);
    config->ChangeCategoryOrder();
    Order order = config->CategoryOrder();
    // A shuffle may by chance return the order it was given, so this rests on seed 3 producing a
    // different one. Another seed or generator could need another number here.
    EXPECT_NE(order, CategoriesConfig::DefaultCategoryOrder());
    // Sorting both copies leaves just the question whether the same seven ids are there, with none
    // lost or doubled. The config's own order is not touched.
    std::sort(order.begin(), order.end());
    Order sortedDefault = CategoriesConfig::DefaultCategoryOrder();
    std::sort(sortedDefault.begin(), sortedDefault.end());
    EXPECT_EQ(order, sortedDefault);
}

struct LoadCase {
    const char* name;
    std::optional<std::string> json; // none: the bytes below are written as they are
    std::string rawFile;
    Order expected; // empty: no saved order
};

TEST_F(CategoriesConfigTest, ADamagedFileMeansNoSavedOrderAndBadEntriesAreDropped) {
    // In the last case None, Dragons, null and the object are dropped, "shapes" gives Shapes, the
    // second "Shapes" is a repeat, 3 is read as the enum value of Numbers, "COLORS" gives Colors
    // and the last 3 is a repeat. Shapes, Numbers, Colors remain, in order of first appearance.
    // When nothing usable remains, the result is the same as for an empty list.
    const std::vector<LoadCase> cases{
        {"not Base64", std::nullopt, "%%% not base64 %%%", {}},
        {"not JSON", "[\"Colors\",", "", {}},
        {"not a list", "{\"Colors\": 1}", "", {}},
        {"an empty list", "[]", "", {}},
        {"an empty file", std::nullopt, "", {}},
        {"only None and unknown names", "[\"None\", \"Dragons\", 0, 99, true]", "", {}},
        {"good names in any case, numbers, repeats and rubbish",
         "[\"None\", \"shapes\", \"Dragons\", \"Shapes\", 3, null, \"COLORS\", {\"a\": 1}, 3]",
         "",
         {CategoryID::Shapes, CategoryID::Numbers, CategoryID::Colors}},
    };
    // The cases share one folder, and each overwrites the file that the case before it left
    // behind.
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.json)
            WriteSaved(*c.json);
        else
            folder.Write("AppCache/GameplayConfig", c.rawFile);
        Restart();
        EXPECT_EQ(config->HasSavedOrder(), !c.expected.empty());
        EXPECT_EQ(config->CategoryOrder(),
                  c.expected.empty() ? CategoriesConfig::DefaultCategoryOrder() : c.expected);
        // The next change writes a good file over the damaged one.
        config->EnableCategory(CategoryID::Transport);
        Restart();
        const Order after = config->CategoryOrder();
        EXPECT_EQ(after.front(), CategoryID::Transport);
        // Transport is in the default order but not in the Shapes, Numbers, Colors one, so this
        // covers both moving an entry and adding one.
        EXPECT_EQ(std::count(after.begin(), after.end(), CategoryID::Transport), 1);
    }
}

TEST_F(CategoriesConfigTest, SwitchingCategoriesOffAndOnKeepsEachOnceAndPutsTheNewOneFirst) {
    // Off on a fresh install: the default order without it, saved.
    config->DisableCategory(CategoryID::Plants);
    Order expected{CategoryID::Colors, CategoryID::Numbers,   CategoryID::Professions,
                   CategoryID::Shapes, CategoryID::Transport, CategoryID::Animals};
    EXPECT_EQ(config->CategoryOrder(), expected);

    config->EnableCategory(CategoryID::Plants);
    // The second call must change nothing: Plants is already first, so it goes into the expected
    // order once.
    config->EnableCategory(CategoryID::Plants);
    expected.insert(expected.begin(), CategoryID::Plants);
    EXPECT_EQ(config->CategoryOrder(), expected);

    // One already in the order moves to the front.
    config->EnableCategory(CategoryID::Shapes);
    EXPECT_EQ(config->CategoryOrder().front(), CategoryID::Shapes);
    EXPECT_EQ(config->CategoryOrder().size(), 7u);
    // None is not a category and must leave the order as it is.
    config->EnableCategory(CategoryID::None);
    EXPECT_EQ(config->CategoryOrder().size(), 7u);

    Restart();
    EXPECT_EQ(config->CategoryOrder().front(), CategoryID::Shapes);
    EXPECT_EQ(config->CategoryOrder().size(), 7u);
}

TEST_F(CategoriesConfigTest, TheLastCategoryCannotBeSwitchedOff) {
    for (CategoryID id : CategoriesConfig::DefaultCategoryOrder())
        if (id != CategoryID::Numbers) config->DisableCategory(id);
    EXPECT_EQ(config->CategoryOrder(), Order{CategoryID::Numbers});
    config->DisableCategory(CategoryID::Numbers);
    EXPECT_EQ(config->CategoryOrder(), Order{CategoryID::Numbers});
    // A list of one has to survive the launch as a saved order and not fall back to the default
    // seven.
    Restart();
    EXPECT_EQ(config->CategoryOrder(), Order{CategoryID::Numbers});
}

TEST_F(CategoriesConfigTest, TheCycleMovesOnAlongTheSavedOrder) {
    config->EnableCategory(CategoryID::Animals); // Animals, Colors, Numbers, ...
    config->DisableCategory(CategoryID::Colors);
    auto& cycle = container->Resolve<gameplay::CurrentCycle>();
    cycle.SetSelectedCategory(CategoryID::Animals);
    // Five is the last sub-category, so the step goes to sub-category 1 of the next category.
    // Colors would have followed Animals but is switched off, which makes it Numbers.
    cycle.SetSelectedSubcategory(5);
    cycle.AdvanceToNextSubcategory();
    EXPECT_EQ(cycle.SelectedCategory(), CategoryID::Numbers);
    EXPECT_EQ(cycle.SelectedSubcategory(), 1);
    // The cycle asks through the interface, so it must reach this same object and not a second one
    // with its own order. The cast gives both sides one pointer type, as a base may sit at another
    // address than the whole object.
    EXPECT_EQ(&container->Resolve<gameplay::ICategoryOrder>(),
              static_cast<gameplay::ICategoryOrder*>(config));
}

struct ContentCase {
    engine::RuntimePlatform platform;
    bool ads;
    int cycleNumber;
    int subCategory;
    ContentType expected;
};

TEST_F(CategoriesConfigTest, OnlySubcategoryTwoNeedsAnAdvertAndOnIosAndTheEditorOnlyAfterAChain) {
    using P = engine::RuntimePlatform;
    constexpr auto Ads = ContentType::Ads;
    constexpr auto Free = ContentType::Free;
    // Sub-category 2 gives Ads when adverts are on, and on iOS and in the editor the cycle number
    // must also be above zero: iOS at cycle 0 is Free, at cycle 1 it is Ads. Android and Linux ask
    // for the advert from cycle 0. Values outside 1 to 5, such as 0 and -2, are Free.
    const std::vector<ContentCase> cases{
        {P::Android, true, 0, 1, Free},       {P::Android, true, 0, 2, Ads},
        {P::Android, true, 0, 3, Free},       {P::Android, true, 0, 4, Free},
        {P::Android, true, 0, 5, Free},       {P::Android, false, 0, 2, Free},
        {P::Android, false, 3, 2, Free},      {P::Android, true, 3, 2, Ads},
        {P::Android, true, 0, 0, Free},       {P::Android, true, 0, -2, Free},
        {P::IPhonePlayer, true, 0, 2, Free},  {P::IPhonePlayer, true, 1, 2, Ads},
        {P::IPhonePlayer, false, 1, 2, Free}, {P::IPhonePlayer, true, 1, 3, Free},
        {P::Editor, true, 0, 2, Free},        {P::Editor, true, 2, 2, Ads},
        {P::Editor, true, 2, 1, Free},        {P::Linux, true, 0, 2, Ads},
        {P::Linux, false, 0, 2, Free},        {P::Linux, true, 0, 4, Free},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "platform " << static_cast<int>(c.platform) << ", ads " << c.ads
                                        << ", cycle " << c.cycleNumber << ", sub-category " << c.subCategory);
        // Platform and adverts are set before the restart, so that the new container is built with
        // them.
        environment.platform = c.platform;
        adsEnabled = c.ads;
        Restart();
        // Set in each case, zero included, because the preference file outlives the restart and
        // could bring back the number from the case before.
        container->Resolve<gameplay::CurrentCycle>().SetCycleNumber(c.cycleNumber);
        EXPECT_EQ(config->GetContentTypeForSubcategory(c.subCategory), c.expected);
        EXPECT_EQ(
            container->Resolve<gameplay::ISubcategoryContent>().GetContentTypeForSubcategory(c.subCategory),
            c.expected);
    }
    // Asked in the state of the last case, Linux with adverts on, so a whole category is free even
    // where sub-category 2 is not.
    EXPECT_EQ(config->GetContentTypeForCategory(CategoryID::Animals), ContentType::Free);
}
