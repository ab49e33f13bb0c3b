/*
 * Checks the gameplay items table that ships with the game, along with the code that parses it,
 * validates it and looks sets up in it. The JSON is read from disk, turned into a config and
 * passed to the validator together with callbacks that say which templates or pictures exist.
 * Tests of bad data either break a fresh copy of the shipped table in one place or parse a small
 * document written here, then search the reported lines for the expected words. The last test
 * draws at random, so it seeds the shared generator and resets it when done.
 */
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/World.h"
#include "engine/render/SpriteLibrary.h"
#include "gameplay/config/GameplayConfigValidator.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/scenes/LevelTemplates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include "BuildPaths.h"

namespace fs = std::filesystem;
using core::LevelId;
using gameplay::CategoryID;
using gameplay::GameplayConfigValidator;
using gameplay::GameplayItemsConfig;

namespace {

// Reads the file anew at each call, so a caller may change its document without touching
// another's. If the file cannot be opened, the parse throws and the test fails.
nlohmann::json ShippedJson() {
    std::ifstream in(fs::path(GAME_SOURCE_RESOURCES) / "Gameplay" / "Config.json");
    return nlohmann::json::parse(in);
}

// Puts each line on a row of its own for failure messages; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

// The checks the shipped game can pass today: templates as the app registers them.
struct Registered {
    engine::World world;
    GameplayConfigValidator::Checks checks;
    explicit Registered(const GameplayItemsConfig& config) {
        gameplay::LevelTemplates::Register(world, config);
        // The callback holds this object's address, so a Registered must stay where it was built
        // and outlive every use of its checks.
        checks.hasTemplate = [this](const std::string& path) { return world.HasTemplate(path); };
        checks.levelsWithItemTemplates = {LevelId::Familiarization, LevelId::Practice, LevelId::SelectRight,
                                          LevelId::HiddenObject, LevelId::Painting, LevelId::Rinkle};
    }
};

// Looks for a part of a line, so an expected text may be just the start of a message.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

} // namespace

// Reading and validating report separately: a record that cannot be parsed appears in errors, one
// that parses but does not fit the game appears in problems.
TEST(ItemSets, ShippedTableReadsWholeAndPassesEveryCheck) {
    std::vector<std::string> errors;
    auto config = GameplayItemsConfig::Parse(ShippedJson(), &errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    // Every level of every chain, five sub-categories each.
    EXPECT_EQ(config->Records().size(), GameplayConfigValidator::ChainLevels().size() * 5);
    Registered registered(*config);
    const auto problems = GameplayConfigValidator::Validate(*config, registered.checks);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(ItemSets, ShippedNamesAreUniqueAcrossTheGameAndShowAsPictures) {
    auto config = GameplayItemsConfig::FromJson(ShippedJson());
    // A name belongs to one sub-category, so a wrong answer drawn from another set is never also right.
    std::map<std::string, std::string> owner;
    // Only the first level's sets are compared; a name that turns up again in another level is no
    // fault here.
    for (const auto& r : config->Records()) {
        if (r.LevelId != LevelId::Familiarization) continue;
        // Takes the stored list, because AdditionalItems draws one of several lists at random for
        // the red set and would make this check vary from run to run.
        std::vector<std::string> names = r.StoredAdditionalItems();
        if (r.IsMainItemExist()) names.push_back(r.MainItem);
        for (const auto& n : names) {
            // When the name is already there, emplace changes nothing and returns the earlier
            // entry, so the message can name both sets.
            auto [it, fresh] = owner.emplace(n, r._name);
            EXPECT_TRUE(fresh) << n << " in " << r._name << " and " << it->second;
        }
    }
    const fs::path items = fs::path(GAME_BUILD_ASSETS) / "Gameplay" / "Items";
    // The skip stands below the uniqueness checks, so those still run on a build without pictures.
    if (!fs::exists(items)) GTEST_SKIP() << "the item pictures are not built into " << items;
    auto resolve = engine::SpriteLibrary::FolderResolver({GAME_BUILD_ASSETS, GAME_SOURCE_RESOURCES});
    GameplayConfigValidator::Checks checks;
    // Only the picture check is filled in here; templates are covered by the test of the shipped
    // table.
    checks.hasPicture = [&](const std::string& name) {
        return resolve("Gameplay/Items/" + name).has_value();
    };
    const auto problems = GameplayConfigValidator::Validate(*config, checks);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Each case makes one kind of fault, and the validator must report it under the name of the set,
// built as level, category and sub-category.
TEST(ItemSets, ValidatorNamesEachFaultOfABrokenTable) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> breakIt;
        std::string expected;
    };
    // Returns a reference into the document, so assigning through it edits the table itself. If
    // the shipped table loses the record, this throws, and the case cannot go on without having
    // broken anything.
    auto recordOf = [](nlohmann::json& doc, const char* level, const char* category,
                       int sub) -> nlohmann::json& {
        for (auto& r : doc["ItemsConfig"])
            if (r["LevelId"] == level && r["CategoryId"] == category && r["SubCategoryId"] == sub) return r;
        throw std::logic_error("no such record in the shipped table");
    };
    const std::vector<Case> cases{
        {"a reached set is missing",
         [&](nlohmann::json& d) {
             auto& list = d["ItemsConfig"];
             // Erasing moves the later records down one place, so the loop steps over the record
             // right after the erased one. That does no harm, since the table holds a single
             // record for each set.
             for (std::size_t i = 0; i < list.size(); ++i)
                 if (list[i]["LevelId"] == "Rinkle" && list[i]["CategoryId"] == "Shapes" &&
                     list[i]["SubCategoryId"] == 4)
                     list.erase(i);
         },
         "Rinkle_Shapes_4: no item set"},
        {"fewer names than places",
         [&](nlohmann::json& d) {
             // The set keeps its 5 places but is left with 3 names, and the message gives both
             // numbers.
             recordOf(d, "Familiarization", "Plants", 5)["AdditionalItems"] = {"Oak", "Fir", "Birch"};
         },
         "Familiarization_Plants_5: 3 names for 5 places"},
        {"a name without a template",
         [&](nlohmann::json& d) {
             // The path keeps its {0} slot, so it still forms a template name for each item, but
             // none is registered under that folder.
             recordOf(d, "Familiarization", "Animals", 2)["ResourceLoadPath"] = "Gameplay/Nowhere/{0}";
         },
         "Familiarization_Animals_2: no template for \"Duck\""},
        {"a resource path without its slot",
         [&](nlohmann::json& d) {
             // Without {0} there is nowhere to put the item's name, which is reported as a fault
             // of the path and not as a missing template.
             recordOf(d, "Practice", "Animals", 2)["ResourceLoadPath"] = "Gameplay/Practice/Items";
         },
         "Practice_Animals_2: the resource path"},
        {"an undescribed background",
         [&](nlohmann::json& d) {
             recordOf(d, "Practice", "Shapes", 1)["Background"] = "Gameplay/Backgrounds/Moon";
         },
         "Practice_Shapes_1: the background"},
        {"a record twice",
         [&](nlohmann::json& d) { d["ItemsConfig"].push_back(recordOf(d, "Practice", "Transport", 3)); },
         "Practice_Transport_3: a second record"},
        {"a name listed twice",
         [&](nlohmann::json& d) {
             recordOf(d, "Practice", "Numbers", 2)["AdditionalItems"].push_back("TwoBalls");
         },
         "Practice_Numbers_2: a name is listed twice"},
        {"too few wrong names for the select-right level",
         [&](nlohmann::json& d) {
             // Wrong names come from the other sets of the category. With all five sets given the
             // same list, the other four hold nothing that the asked set lacks, so the count is 0.
             for (int sub = 1; sub <= 5; ++sub)
                 recordOf(d, "SelectRight", "Shapes", sub)["AdditionalItems"] = {"Egg", "Coin", "Gift",
                                                                                 "Tent", "Door"};
         },
         "SelectRight_Shapes_1: only 0 distinct wrong names"},
        {"a hidden-object layout with fewer places than the first level hands on",
         [&](nlohmann::json& d) {
             // Only the second layout is replaced, so one short layout among good ones is enough
             // to be reported. The braces make an array of points, because nlohmann builds an
             // object from pairs only when each pair starts with a string.
             d["LevelWaypointsPresets"]["HiddenObject"][1] = {{-2, 0}, {0, 0}, {2, 0}, {4, 0}};
         },
         "HiddenObject_Animals_1: a layout of 4 places for the 5 items the first level hands on"},
        {"no layout to hide in", [&](nlohmann::json& d) { d["LevelWaypointsPresets"].erase("HiddenObject"); },
         "HiddenObject_Transport_3: no layout to hide its 5 items in"},
        {"more figures than shelf places",
         [&](nlohmann::json& d) {
             // Replaces all the painting layouts with a single one of 3 places, too few for the 5
             // figures.
             d["LevelWaypointsPresets"]["Painting"] = {{{0, 1}, {0, 0}, {0, -1}}};
         },
         "Painting_Animals_1: 5 figures for 3 shelf places"},
        {"a painting level without a shelf",
         [&](nlohmann::json& d) { d["LevelWaypointsPresets"].erase("Painting"); },
         "Painting_Transport_5: no shelf places"},
        {"a painting name without its figure",
         [&](nlohmann::json& d) {
             recordOf(d, "Painting", "Plants", 3)["ResourceLoadPath"] = "Gameplay/Nowhere/{0}";
         },
         "Painting_Plants_3: no template for \"Cherry\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an unbroken copy, so faults do not add up from one case to the
        // next.
        nlohmann::json doc = ShippedJson();
        c.breakIt(doc);
        auto config = GameplayItemsConfig::FromJson(doc);
        // The templates are registered from the unbroken table, so a path broken by the case has
        // no say in which templates exist.
        Registered registered(*GameplayItemsConfig::FromJson(ShippedJson()));
        const auto problems = GameplayConfigValidator::Validate(*config, registered.checks);
        // Searches instead of comparing the whole list, since one break can lead to several
        // problems.
        EXPECT_TRUE(Contains(problems, c.expected)) << Joined(problems);
    }
}

// Parsing goes on past bad entries: each one costs a line in errors and its own place in the
// table, and the good entries around it stay.
TEST(ItemSets, BadRecordsAreLeftOutWithALineNamingThemAndTheRestIsKept) {
    nlohmann::json doc = nlohmann::json::parse(R"({
      "Backgrounds": {"B": {"Picture": "P", "WaypointPresets": [[[0, 0], [1]]]}, "C": 7},
      "LevelWaypointsPresets": {"Nowhere": [], "Familiarization": [[[1, 2], [3, 4]]]},
      "ItemsConfig": [
        {"LevelId": "Familiarization", "CategoryId": "Animals", "SubCategoryId": 1, "ResourceLoadPath": "x/{0}",
         "MainItem": "", "AdditionalItems": ["Lion"], "Background": "B"},
        {"LevelId": "Familiarization", "CategoryId": "Animals", "SubCategoryId": 0, "ResourceLoadPath": "x/{0}",
         "AdditionalItems": [], "Background": "B"},
        {"LevelId": "Familiarization", "CategoryId": "Animals", "SubCategoryId": 2.5, "ResourceLoadPath": "x/{0}",
         "AdditionalItems": [], "Background": "B"},
        {"LevelId": "Moon", "CategoryId": "Animals", "SubCategoryId": 2, "ResourceLoadPath": "x/{0}",
         "AdditionalItems": [], "Background": "B"},
        {"LevelId": "Practice", "CategoryId": "None", "SubCategoryId": 2, "ResourceLoadPath": "x/{0}",
         "AdditionalItems": [], "Background": "B"},
        {"LevelId": "Practice", "CategoryId": "Plants", "SubCategoryId": 99999999999, "ResourceLoadPath": 5,
         "AdditionalItems": "Rose", "Background": "B"},
        {"LevelId": "Practice", "CategoryId": "Plants", "SubCategoryId": 3, "ResourceLoadPath": "x/{0}",
         "AdditionalItems": ["Rose", "", 4], "Background": "B"},
        "not a record",
        {"LevelId": "Practice", "CategoryId": "plants", "SubCategoryId": 4, "ResourceLoadPath": "x/{0}",
         "AdditionalItems": ["Rose"], "Background": "B"}
      ]})");
    std::vector<std::string> errors;
    auto config = GameplayItemsConfig::Parse(doc, &errors);
    // Of nine entries only the first and the last are kept. Those between fail on a sub-category
    // of 0, one of 2.5, an unknown level, the category None, a number too big for a 32-bit int, a
    // list with an empty name and a number in it, and a bare string.
    ASSERT_EQ(config->Records().size(), 2u) << Joined(errors);
    EXPECT_EQ(config->Records()[0]._name, "Familiarization_Animals_1");
    EXPECT_EQ(config->Records()[1]._name, "Practice_Plants_4"); // names read in any letter case
    // Positions count from 0 in the document as written, not among the records kept. Background B
    // is reported for a point with one coordinate, yet the records that use B stay.
    for (const char* where : {"Backgrounds.B", "Backgrounds.C", "LevelWaypointsPresets.Nowhere",
                              "ItemsConfig[1]", "ItemsConfig[2]", "ItemsConfig[3]", "ItemsConfig[4]",
                              "ItemsConfig[5]", "ItemsConfig[6]", "ItemsConfig[7]"})
        EXPECT_TRUE(Contains(errors, where)) << where << "\n" << Joined(errors);
    EXPECT_EQ(config->LevelWaypointsPresets(LevelId::Familiarization).size(), 1u);
    // A document that is an array instead of an object still gives a config, just one without
    // records.
    EXPECT_TRUE(GameplayItemsConfig::Parse(nlohmann::json::array(), &errors)->Records().empty());
}

TEST(ItemSets, LookupsFindTheFirstRecordAndNeverTheOwnSetAmongTheOthers) {
    auto config = GameplayItemsConfig::FromJson(ShippedJson());
    // An empty main item is a valid answer, while a set that is not in the table, such as Painting
    // with Colors, throws.
    EXPECT_EQ(config->GetItemsConfig(LevelId::Painting, CategoryID::Plants, 3).MainItem, "");
    EXPECT_THROW(config->GetItemsConfig(LevelId::Painting, CategoryID::Colors, 1), std::out_of_range);
    const auto others = config->GetOtherItemsConfig(LevelId::SelectRight, CategoryID::Numbers, 4);
    // The category has five sets, so leaving out the one asked for gives 4.
    ASSERT_EQ(others.size(), 4u);
    for (auto* o : others) {
        EXPECT_NE(o->SubCategoryId, 4);
        EXPECT_EQ(o->LevelId, LevelId::SelectRight);
        EXPECT_EQ(o->CategoryId, CategoryID::Numbers);
    }
}

TEST(ItemSets, TheRedSetDrawsOneOfItsThreeListsAtEachReadOthersGiveACopyOfTheStoredList) {
    auto config = GameplayItemsConfig::FromJson(ShippedJson());
    auto& red = config->GetItemsConfig(LevelId::Familiarization, CategoryID::Colors, 1);
    const auto& lists = gameplay::GameplaySubcategoryItemsConfig::RedLists();
    std::set<std::vector<std::string>> drawn;
    // A fixed seed makes the draws the same at every run, so the check for more than one list
    // cannot fail by chance.
    core::utils::Random::Seed(11);
    for (int i = 0; i < 40; ++i) {
        const std::vector<std::string> read = red.AdditionalItems();
        EXPECT_EQ(read.size(), 4u);
        EXPECT_NE(std::find(lists.begin(), lists.end(), read), lists.end());
        drawn.insert(read);
    }
    // Asks for at least two different lists, not for all three, so it does not depend on how
    // evenly they are drawn.
    EXPECT_GT(drawn.size(), 1u);
    // A read kept by its caller stays as it was drawn, whatever the next read draws.
    const std::vector<std::string> kept = red.AdditionalItems();
    for (int i = 0; i < 10; ++i)
        red.AdditionalItems();
    // If the read were a view of shared storage, the ten draws since then could have changed it.
    EXPECT_NE(std::find(lists.begin(), lists.end(), kept), lists.end());
    // A caller reordering its copy leaves the stored list alone.
    auto& yellow = config->GetItemsConfig(LevelId::Familiarization, CategoryID::Colors, 2);
    std::vector<std::string> copy = yellow.AdditionalItems();
    std::reverse(copy.begin(), copy.end());
    EXPECT_EQ(yellow.AdditionalItems(), yellow.StoredAdditionalItems());
    // Guards the check above: a list that reads the same backwards would pass it even if the
    // stored list had been reordered.
    EXPECT_NE(copy, yellow.StoredAdditionalItems());
    // The generator is shared by the whole process, so the seed is dropped here to keep it from
    // reaching later tests. The checks above do not stop the test when they fail, so this line
    // still runs.
    core::utils::Random::Reset();
}
