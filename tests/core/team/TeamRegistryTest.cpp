/*
 * Checks which team and application a bundle id belongs to and which support address follows from
 * that, then two small text formatters. The registry tests point the global FileManager at a
 * resource folder through Configure and only then create and initialize a holder. TearDown resets
 * that shared state after each test. The placeholder and local-time tests are plain tables of
 * input and expected text.
 */
#include "support/TempFolder.h"

#include "core/files/FileManager.h"
#include "core/team/HalvornTeamHolder.h"
#include "core/time/LocalTimeText.h"
#include "core/utils/StringFormat.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>
#include "BuildPaths.h"

using core::HalvornTeamHolder;

namespace {

// The registry read from a resource folder of the test's own.
class TeamRegistry : public ::testing::Test {
public:
    storagetest::TempFolder data;
    storagetest::TempFolder packed;
    // FileManager is given only a raw pointer to this, so the object has to stay alive until Reset
    // or the next Configure.
    std::unique_ptr<engine::Resources> resources;

    // Can be called again within a test. Replacing resources frees the object FileManager was last
    // given, so Configure has to follow before anything is read.
    void Pack(std::string_view json) {
        packed.Write("Halvorn.json", json);
        resources = std::make_unique<engine::Resources>(std::vector<std::filesystem::path>{packed.Path()});
        core::utils::FileManager::Configure(data.Path(), resources.get());
    }
    // Runs before the fixture's members are destroyed, so FileManager lets go of the resources and
    // folders while they still exist.
    void TearDown() override { core::utils::FileManager::Reset(); }

    // Call it after Configure, since the holder is initialized at once from whatever FileManager
    // points to.
    HalvornTeamHolder Holder(std::string appId) {
        HalvornTeamHolder holder(std::move(appId));
        holder.Initialize();
        return holder;
    }
};

// Two entries leave out their lists: noapps has no Applications and NoIds has no BundleIds. The
// search must pass over both, as com.example.b is found only behind them. Team ids come as a name
// and as numbers.
constexpr std::string_view TwoTeams = R"({"Teams": [
  {"Tag": "first", "TeamId": "ZQ1", "Applications": [
      {"Tag": "A", "BundleIds": ["com.example.a"]},
      {"Tag": "Shared", "BundleIds": ["com.example.shared"]}]},
  {"Tag": "noapps", "TeamId": 2},
  {"Tag": "second", "TeamId": 3, "Applications": [
      {"Tag": "NoIds"},
      {"Tag": "SharedToo", "BundleIds": ["com.example.shared", "com.example.b"]}]}]})";

} // namespace

TEST_F(TeamRegistry, FindsTheFirstTeamListingTheAppExactly) {
    Pack(TwoTeams);
    struct Case {
        std::string appId;
        std::optional<std::string> team, application;
        std::string mail;
    };
    const std::vector<Case> cases{
        {"com.example.a", "first", "A", "support.first@halvorn.example"},
        {"com.example.b", "second", "SharedToo", "support.second@halvorn.example"},
        // Listed by two teams: the first in the file wins.
        {"com.example.shared", "first", "Shared", "support.first@halvorn.example"},
        // Matching is exact.
        {"com.example.A", std::nullopt, std::nullopt, "support@halvorn.example"},
        {"", std::nullopt, std::nullopt, "support@halvorn.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appId);
        const auto holder = Holder(c.appId);
        // An absent team becomes an empty optional, so found and not-found cases can share one
        // comparison without following a null pointer.
        EXPECT_EQ(holder.TeamData() ? std::optional(holder.TeamData()->Tag) : std::nullopt, c.team);
        EXPECT_EQ(holder.ApplicationData() ? std::optional(holder.ApplicationData()->Tag) : std::nullopt,
                  c.application);
        EXPECT_EQ(holder.GetSupportEmail(), c.mail);
    }
    // The file gives this team's id as the number 3, which has to arrive as the enum value ZQ3.
    EXPECT_EQ(Holder("com.example.b").TeamData()->TeamId, core::HalvornTeamId::ZQ3);
}

// The four texts fail in different ways: cut-off JSON, a number where the list belongs, an unknown
// team id name, and no Teams member at all. Each must leave the holder without a team but still
// able to give an address.
TEST_F(TeamRegistry, AMissingOrBrokenRegistryMailsTheGeneralAddress) {
    for (std::string_view json :
         {std::string_view("{"), std::string_view("{\"Teams\": 5}"),
          std::string_view("{\"Teams\": [{\"TeamId\": \"Nobody\"}]}"), std::string_view("{}")}) {
        SCOPED_TRACE(json);
        Pack(json);
        const auto holder = Holder("com.example.a");
        EXPECT_FALSE(holder.TeamData());
        EXPECT_EQ(holder.GetSupportEmail(), HalvornTeamHolder::DefaultSupportEmail);
    }
}

// Reads the resource folder of the source tree instead of a temporary one, so an edit to the real
// registry that drops this app or changes its team's address fails here.
TEST_F(TeamRegistry, TheShippedRegistryNamesThisAppsTeam) {
    resources =
        std::make_unique<engine::Resources>(std::vector<std::filesystem::path>{GAME_SOURCE_RESOURCES});
    core::utils::FileManager::Configure(data.Path(), resources.get());
    const auto holder = Holder("com.halvorn.murreltrain");
    ASSERT_TRUE(holder.TeamData());
    EXPECT_EQ(holder.GetSupportEmail(), "support.zq1@halvorn.example");
}

// With two values only {0} and {1} are filled, and doubled braces stand for single ones. The
// 20-digit index is larger than a 64-bit integer can hold and must stay as written, not wrap round
// to a valid index.
TEST(Placeholders, FillNumberedPlaceholdersAndKeepWhatIsNotOne) {
    const std::vector<std::string> v{"A", "B"};
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{0} and {1}", "A and B"},
        {"{1}{0}{1}", "BAB"},
        {"{2} missing", "{2} missing"},
        {"{ 0}", "{ 0}"},
        {"{0", "{0"},
        {"}{", "}{"},
        {"{}", "{}"},
        {"{{0}} is {0}", "{0} is A"},
        {"{99999999999999999999}", "{99999999999999999999}"},
        {"{-1}", "{-1}"},
        {"", ""},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(core::utils::FormatPlaceholders(pattern, v), expected) << pattern;
}

// The offset is only printed, never added to the time. Part hours are cut off: 5 * 3600 + 1800 s
// is five and a half hours and shows +05, while -1800 s has no whole hour but keeps its sign as
// -00.
TEST(LocalTime, TheOffsetShowsItsSignAndWholeHours) {
    engine::LocalDateTime t;
    t.year = 2024;
    t.month = 5;
    t.day = 1;
    t.hour = 14;
    t.minute = 3;
    t.second = 9;
    const std::vector<std::pair<int, std::string>> cases{
        {3 * 3600, "2024-05-01 14:03:09 (UTC+03)"},
        {-5 * 3600, "2024-05-01 14:03:09 (UTC-05)"},
        {5 * 3600 + 1800, "2024-05-01 14:03:09 (UTC+05)"},
        {-1800, "2024-05-01 14:03:09 (UTC-00)"},
        {0, "2024-05-01 14:03:09 (UTC+00)"},
        {14 * 3600, "2024-05-01 14:03:09 (UTC+14)"},
    };
    for (const auto& [offset, text] : cases) {
        t.utcOffsetSeconds = offset;
        EXPECT_EQ(core::LocalTimeText(t), text) << offset;
    }
}
