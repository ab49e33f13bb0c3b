/*
 * Exercises the object that keeps the selected category, sub-category, used items and
 * finished-chain count, and that names the next level. The fixture builds it over a scene
 * switcher, a preference store on a temporary directory, a recording sink and a category order
 * that can be absent. Level choice is tested by entering a scene and asking for the next one, so
 * the scene must be current before the question. Advancing is tested by setting category and
 * sub-category, making one move and reading both back. The last test wires the same object through
 * the container, with an order that itself depends on it.
 */
#include "gameplay/cycle/CurrentCycle.h"
#include "core/install/LevelChangerInstaller.h"
#include "core/scenes/LevelChanger.h"
#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/storage/PreferenceStore.h"
#include "gameplay/cycle/ICategoryOrder.h"
#include "gameplay/cycle/ICycleNumberSink.h"
#include "gameplay/install/GameplayInstaller.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using core::LevelId;
using gameplay::CategoryID;
using gameplay::CurrentCycle;

namespace {

namespace fs = std::filesystem;
// One step of the 60 Hz frame rate, in seconds.
constexpr double Frame = 1.0 / 60.0;

// Keeps each reported value in arrival order, repeats included, so a test can check how often a
// report was made as well as its text.
struct RecordingSink : gameplay::ICycleNumberSink {
    std::vector<std::string> values;
    void SetCycleNumber(const std::string& value) override { values.push_back(value); }
};

struct ListOrder : gameplay::ICategoryOrder {
    std::vector<CategoryID> order;
    std::vector<CategoryID> CategoryOrder() const override { return order; }
};

// Gives the running test an empty directory of its own. The process id keeps parallel runs apart
// and the suite and test names keep tests within one process apart. It works only while a test is
// running, since it reads the current test's info.
fs::path FreshDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have slashes in their names, which would turn the single directory name
    // into nested ones.
    for (char& c : name)
        if (c == '/') c = '_';
    fs::path dir = fs::temp_directory_path() / ("cycle_" + std::to_string(::getpid()) + "_" + name);
    // A directory left by an earlier run with the same process id would bring its stored values
    // along, so it is emptied first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A world with every level scene, the real scene switcher, and the preference store on a temp dir.
class CurrentCycleTest : public ::testing::Test {
protected:
    fs::path dir = FreshDir();
    engine::World world;
    core::LevelChanger changer{world, nullptr};
    std::unique_ptr<engine::PreferenceStore> prefs;
    RecordingSink sink;
    ListOrder order;
    // Read through the lambda given to the cycle on each call, so a test can bind or unbind the
    // order without rebuilding the cycle.
    bool orderBound = false; // the default order until a test binds its own
    std::unique_ptr<CurrentCycle> cycle;

    void SetUp() override {
        // Scenes are loaded by level name, so each level needs one registered. The builders are
        // empty because these tests need only the level to be current, not its content.
        for (LevelId id : core::AllLevelIds)
            world.RegisterScene(std::string(core::LevelName(id)), [](engine::Scene&, engine::Container&) {});
        Start();
    }
    void TearDown() override {
        // The cycle was built on a reference to the store, so it goes first. The directory is
        // removed after the store has let go of its database file.
        cycle.reset();
        prefs.reset();
        // With an error code the removal reports failure without throwing, so a cleanup problem
        // cannot fail the test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // A launch: the store opens the database the last run left.
    void Start() {
        prefs = std::make_unique<engine::PreferenceStore>(dir / "prefs.sqlite");
        // A null order from the lambda stands for "none bound" and makes the cycle use its default
        // order. The sink is a fixture member and keeps its values across Restart.
        cycle = std::make_unique<CurrentCycle>(
            changer, *prefs,
            [this]() -> const gameplay::ICategoryOrder* { return orderBound ? &order : nullptr; }, &sink);
    }
    // Drops the cycle and the store and makes both again on the same file, so whatever is still
    // readable afterwards came from disk.
    void Restart() {
        cycle.reset();
        prefs.reset();
        Start();
    }
    // Loads the scene and runs one frame, after which the switcher reports the new level. A failed
    // ASSERT leaves only this helper, so the calling test carries on after it.
    void Enter(LevelId level) {
        world.LoadScene(core::LevelName(level));
        world.Step(Frame);
        ASSERT_EQ(changer.CurrentLevel(), level);
    }
};

} // namespace

TEST_F(CurrentCycleTest, AFreshInstallStartsFromTheDefaults) {
    EXPECT_EQ(cycle->SelectedCategory(), CategoryID::Transport);
    EXPECT_EQ(cycle->SelectedSubcategory(), 2);
    EXPECT_EQ(cycle->UsedItems(),
              (std::vector<std::string>{"SeaBoat", "SeaGalley", "SeaJetSki", "SeaSailingCatamaran"}));
    EXPECT_EQ(cycle->CycleNumber(), 0);
    // The 0 above is a default made up on reading: it must not be written to the store as a side
    // effect.
    EXPECT_FALSE(prefs->HasKey(CurrentCycle::CycleNumberPrefsKey));
    EXPECT_TRUE(sink.values.empty()) << "reading reports nothing";
}

TEST_F(CurrentCycleTest, UsedItemsAreCopiedOnEveryReadAndWrite) {
    std::vector<std::string> given{"Red1", "Red2"};
    cycle->SetUsedItems(given);
    // Changes the caller's vector after the write. If the cycle kept a reference to it, the last
    // check would see three items.
    given.push_back("Changed after the write");

    std::vector<std::string> read = cycle->UsedItems();
    read.clear();

    EXPECT_EQ(cycle->UsedItems(), (std::vector<std::string>{"Red1", "Red2"}));
}

TEST_F(CurrentCycleTest, CycleNumberIsStoredReportedOnEveryWriteAndSurvivesARestart) {
    cycle->SetCycleNumber(1);
    cycle->SetCycleNumber(1);
    cycle->SetCycleNumber(12);
    EXPECT_EQ(sink.values, (std::vector<std::string>{"1", "1", "12"}));
    // The fallback of -1 can't be mistaken for a stored count, so a missing key would show up
    // here.
    EXPECT_EQ(prefs->GetInt(CurrentCycle::CycleNumberPrefsKey, -1), 12);

    // Read on every access: a write through the store alone shows at once.
    prefs->SetInt(CurrentCycle::CycleNumberPrefsKey, 13);
    EXPECT_EQ(cycle->CycleNumber(), 13);

    Restart();
    EXPECT_EQ(cycle->CycleNumber(), 13);
    // The count read back after a restart can be built on: 13 becomes 14, and the second restart
    // shows that this write was stored as well.
    cycle->SetCycleNumber(cycle->CycleNumber() + 1);
    Restart();
    EXPECT_EQ(cycle->CycleNumber(), 14);
}

// Covers each listed scene with all eight categories, including pairs that no chain reaches. For
// example Shapes goes from Practice to SelectRight, so it doesn't meet Painting in play, yet
// Painting with Shapes still has a fixed answer, Rinkle.
TEST_F(CurrentCycleTest, NextLevelByActiveSceneAndCategory) {
    constexpr LevelId F = LevelId::Familiarization, P = LevelId::Practice, S = LevelId::SelectRight,
                      Pa = LevelId::Painting, H = LevelId::HiddenObject, R = LevelId::Rinkle,
                      M = LevelId::MainMenu;
    struct Row {
        LevelId scene;
        // By category: None, Animals, Colors, Numbers, Plants, Professions, Shapes, Transport.
        std::array<LevelId, 8> next;
    };
    // Column 5 is Professions: from SelectRight it alone leads to HiddenObject while the other
    // seven lead to Rinkle. Scenes that end a chain or lie outside one, such as Logo, lead to the
    // menu.
    const Row table[] = {
        {F, {P, P, P, P, P, P, P, P}}, {P, {Pa, Pa, S, S, Pa, S, S, Pa}},
        {S, {R, R, R, R, R, H, R, R}}, {Pa, {H, H, H, H, H, H, R, H}},
        {H, {M, M, M, M, M, M, M, M}}, {R, {M, M, M, M, M, M, M, M}},
        {M, {M, M, M, M, M, M, M, M}}, {LevelId::Logo, {M, M, M, M, M, M, M, M}},
    };
    for (const Row& row : table) {
        Enter(row.scene);
        for (int c = 0; c < 8; ++c) {
            // The cast relies on the enum values 0 to 7 running in the same order as the columns
            // of the table.
            cycle->SetSelectedCategory(static_cast<CategoryID>(c));
            EXPECT_EQ(cycle->NextLevel(), row.next[static_cast<std::size_t>(c)])
                << "in " << core::LevelName(row.scene) << " with category " << c;
        }
    }
}

// Follows the answers from level to level instead of checking them singly. Colors, for instance,
// must give Familiarization, Practice, SelectRight, Rinkle and then MainMenu.
TEST_F(CurrentCycleTest, EveryChainHasFourLevelsThenTheMenu) {
    using Chain = std::array<LevelId, 4>;
    const Chain painting{LevelId::Familiarization, LevelId::Practice, LevelId::Painting,
                         LevelId::HiddenObject};
    const Chain hopping{LevelId::Familiarization, LevelId::Practice, LevelId::SelectRight, LevelId::Rinkle};
    const Chain professions{LevelId::Familiarization, LevelId::Practice, LevelId::SelectRight,
                            LevelId::HiddenObject};
    const std::pair<CategoryID, Chain> chains[] = {
        {CategoryID::Animals, painting},        {CategoryID::Plants, painting},
        {CategoryID::Transport, painting},      {CategoryID::Colors, hopping},
        {CategoryID::Numbers, hopping},         {CategoryID::Shapes, hopping},
        {CategoryID::Professions, professions},
    };
    for (const auto& [category, chain] : chains) {
        cycle->SetSelectedCategory(category);
        LevelId level = LevelId::Familiarization;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(level, chain[i]) << "level " << i + 1 << " of category " << static_cast<int>(category);
            // The next level depends on the active scene, so each answer has to be entered before
            // the following one is asked for.
            Enter(level);
            level = cycle->NextLevel();
        }
        EXPECT_EQ(level, LevelId::MainMenu);
    }
}

// Each case makes one move. Below five only the sub-category grows, as in Transport 2 to 3. From
// five upwards the category moves on and the sub-category restarts at 1, as in Colors 5 to Numbers
// 1.
TEST_F(CurrentCycleTest, AdvanceMovesThroughSubcategoriesThenTheCategoryOrder) {
    using C = CategoryID;
    struct Case {
        const char* name;
        std::optional<std::vector<C>> order; // none: no order bound, the default one
        C category;
        int subcategory;
        C nextCategory;
        int nextSubcategory;
    };
    // The cases without a bound order pin down parts of the default one: it starts with Colors,
    // then Numbers, and ends with Shapes, Transport, Animals. In the case with the value 9, the
    // entry after Plants is no member of the enum, so Animals takes its place.
    const Case cases[] = {
        {"within a category", std::nullopt, C::Transport, 2, C::Transport, 3},
        {"fourth to fifth", std::nullopt, C::Colors, 4, C::Colors, 5},
        {"fifth to the next category", std::nullopt, C::Colors, 5, C::Numbers, 1},
        {"default order wraps from its last to its first", std::nullopt, C::Animals, 5, C::Colors, 1},
        {"a bound order wraps too", std::vector<C>{C::Shapes, C::Plants}, C::Plants, 5, C::Shapes, 1},
        {"a bound order is followed", std::vector<C>{C::Shapes, C::Plants}, C::Shapes, 5, C::Plants, 1},
        {"a category outside the order goes to its first", std::vector<C>{C::Numbers, C::Colors}, C::Animals,
         5, C::Numbers, 1},
        {"no category yet goes to the first", std::nullopt, C::None, 5, C::Colors, 1},
        {"an empty order counts as the default", std::vector<C>{}, C::Transport, 5, C::Animals, 1},
        {"a value past the last member becomes the first member",
         std::vector<C>{C::Plants, static_cast<C>(9)}, C::Plants, 5, C::Animals, 1},
        {"a sub-category above five moves on too", std::nullopt, C::Shapes, 7, C::Transport, 1},
    };
    for (const Case& c : cases) {
        // An unset order and an empty one are different inputs: the first makes the lambda return
        // null, the second returns an order whose list is empty. Both must fall back to the
        // default.
        orderBound = c.order.has_value();
        order.order = c.order.value_or(std::vector<C>{});
        // All cases share one cycle, so both values are set anew and nothing carries over from the
        // case before.
        cycle->SetSelectedCategory(c.category);
        cycle->SetSelectedSubcategory(c.subcategory);
        cycle->AdvanceToNextSubcategory();
        EXPECT_EQ(cycle->SelectedCategory(), c.nextCategory) << c.name;
        EXPECT_EQ(cycle->SelectedSubcategory(), c.nextSubcategory) << c.name;
    }
}

TEST_F(CurrentCycleTest, FiveChainsOfTheLastCategoryLeadToTheFirstOfTheOrder) {
    orderBound = true;
    order.order = {CategoryID::Professions, CategoryID::Colors, CategoryID::Animals};
    cycle->SetSelectedCategory(CategoryID::Animals);
    cycle->SetSelectedSubcategory(1);
    // Four moves take the sub-category from 1 to 5 and must leave the category alone.
    for (int chain = 1; chain < 5; ++chain)
        cycle->AdvanceToNextSubcategory();
    EXPECT_EQ(cycle->SelectedCategory(), CategoryID::Animals);
    EXPECT_EQ(cycle->SelectedSubcategory(), 5);

    // The order changes between chains (parents switch categories): the one asked at the move counts.
    order.order = {CategoryID::Numbers, CategoryID::Animals};
    // Animals is last in both lists, so the move wraps to the first entry. The earlier list would
    // give Professions, so Numbers shows that the order was asked for again and not remembered.
    cycle->AdvanceToNextSubcategory();
    EXPECT_EQ(cycle->SelectedCategory(), CategoryID::Numbers);
    EXPECT_EQ(cycle->SelectedSubcategory(), 1);
}

TEST_F(CurrentCycleTest, AdvanceFromASubcategoryBelowOneIsAProgrammingError) {
    for (int bad : {0, -3}) {
        // The setter accepts the bad value without complaint: the range is checked only when
        // advancing.
        cycle->SetSelectedSubcategory(bad);
        try {
            cycle->AdvanceToNextSubcategory();
            ADD_FAILURE() << "no exception for sub-category " << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Bad subCategory");
        }
        // The exception has to come before either value is touched. Transport is still the default
        // category, as this test never sets one.
        EXPECT_EQ(cycle->SelectedSubcategory(), bad) << "nothing changes";
        EXPECT_EQ(cycle->SelectedCategory(), CategoryID::Transport);
    }
}

namespace {

// The front end's order service needs the cycle (for the finished-chain count), and the cycle needs the
// order.
struct CycleReadingOrder : gameplay::ICategoryOrder {
    explicit CycleReadingOrder(CurrentCycle& cycle) : cycle(cycle) {}
    std::vector<CategoryID> CategoryOrder() const override {
        return cycle.CycleNumber() > 0 ? std::vector<CategoryID>{CategoryID::Shapes, CategoryID::Transport}
                                       : std::vector<CategoryID>{CategoryID::Transport, CategoryID::Shapes};
    }
    CurrentCycle& cycle;
};

} // namespace

TEST_F(CurrentCycleTest, InstallerWiresAnOrderThatDependsOnTheCycleAndTheAnalyticsSink) {
    engine::Container container(&world);
    container.Bind<engine::World>().FromInstance(world);
    container.Bind<engine::PreferenceStore>().FromInstance(*prefs);
    container.Bind<gameplay::ICycleNumberSink>().FromInstance(sink);
    core::LevelChangerInstaller::Install(container, std::nullopt);
    // The order isn't bound yet at this point, and its factory resolves the cycle. The cycle
    // therefore has to look its order up at the time of a move: needing it during construction
    // would make the two wait on each other.
    gameplay::GameplayInstaller::Install(container);
    // Bound after the cycle, made eagerly, and given the cycle: as the composition root does it.
    container.Bind<gameplay::ICategoryOrder>()
        .To<CycleReadingOrder>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<CycleReadingOrder>(c.Resolve<CurrentCycle>());
        })
        .AsSingle()
        .NonLazy();
    container.Start();

    CurrentCycle& installed = container.Resolve<CurrentCycle>();
    EXPECT_EQ(&installed, &container.Resolve<CurrentCycle>()) << "one instance";
    installed.SetSelectedCategory(CategoryID::Shapes);
    installed.SetSelectedSubcategory(5);
    // The count is 0, so the order is Transport, Shapes. Shapes is last and wraps to Transport.
    installed.AdvanceToNextSubcategory();
    EXPECT_EQ(installed.SelectedCategory(), CategoryID::Transport);

    installed.SetCycleNumber(3);
    // Shows that the installed cycle reports to the sink bound in the container, once for the one
    // write.
    EXPECT_EQ(sink.values, std::vector<std::string>{"3"});
    installed.SetSelectedSubcategory(5);
    // With a count of 3 the order is Shapes, Transport, so Transport is now the last and wraps to
    // Shapes.
    installed.AdvanceToNextSubcategory();
    EXPECT_EQ(installed.SelectedCategory(), CategoryID::Shapes) << "the order asked at the move";
    container.Dispose();
}
