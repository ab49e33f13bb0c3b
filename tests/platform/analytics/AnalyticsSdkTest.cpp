/*
 * Logs events and user properties through the SDK, then judges the result mostly by reading the
 * log file back line by line. Each test works in a temporary folder of its own. The file tests
 * cover order and content, a restart on an existing file, and places that cannot be written. The
 * last test passes in its own dependency check and follows which thread that check and its
 * completion run on.
 */
#include "platform/analytics/AnalyticsSdk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

using platform::AnalyticsSdk;
using platform::AnalyticsSdkParameter;
using platform::DependencyStatus;
using Json = nlohmann::ordered_json;

namespace {

// Json::parse throws on a line that is not JSON, an empty one included, so a half-written line
// fails the calling test.
std::vector<Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(Json::parse(line));
    return lines;
}

// "2024-03-01T12:00:00.250Z"
bool IsUtcTime(const Json& value) {
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    // Checks the shape alone: 24 characters with 'T' at index 10, the dot at 19 and 'Z' at the
    // end. The digits are not looked at.
    return text.size() == 24 && text[4] == '-' && text[10] == 'T' && text[19] == '.' && text.back() == 'Z';
}

TEST(AnalyticsSdkFile, AppendsEveryEventAndUserPropertyAsOneJsonLineInOrder) {
    storagetest::TempFolder folder;
    const auto file = folder / "data/analytics.jsonl";
    {
        AnalyticsSdk sdk(file);
        sdk.CheckAndFixDependenciesAsync(nullptr); // makes the folder
        EXPECT_EQ(sdk.WaitForDependencyCheck(), DependencyStatus::Available);
        sdk.SetUserProperty("Language", "pt_BR");
        sdk.LogEvent("HALVORN_ANALYTICS",
                     std::vector<AnalyticsSdkParameter>{{"Funnels", std::string("MainMenu_start")}});
        // Given in an order that sorting by name would change.
        sdk.LogEvent("mixed", std::vector<AnalyticsSdkParameter>{{"zeta", std::string("text")},
                                                                 {"alpha", std::int64_t{9007199254740993}},
                                                                 {"mid", 0.25}});
        sdk.LogEvent("bare");
    }
    // A new SDK on the same file keeps what is there.
    AnalyticsSdk(file).LogEvent("next run");

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["userProperty"], "Language");
    EXPECT_EQ(lines[0]["value"], "pt_BR");
    EXPECT_EQ(lines[1]["event"], "HALVORN_ANALYTICS");
    // ordered_json keeps keys in the order they were read, so comparing the dumped text checks the
    // order of the parameters as well as their values.
    EXPECT_EQ(lines[1]["parameters"].dump(), R"({"Funnels":"MainMenu_start"})");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: a detour through floating point
    // would end in 992.
    EXPECT_EQ(lines[2]["parameters"].dump(), R"({"zeta":"text","alpha":9007199254740993,"mid":0.25})");
    EXPECT_EQ(lines[3]["event"], "bare");
    EXPECT_FALSE(lines[3].contains("parameters"));
    EXPECT_EQ(lines[4]["event"], "next run");
    for (const auto& line : lines)
        EXPECT_TRUE(IsUtcTime(line["time"])) << line.dump();
}

TEST(AnalyticsSdkFile, ARunStartsOnAFreshLineAfterOneThatDiedMidLine) {
    storagetest::TempFolder folder;
    // The second line stops inside a key and has no line end, so a plain append would glue the
    // next event to it.
    const auto file =
        folder.Write("analytics.jsonl", "{\"time\":\"2024-03-01T12:00:00.250Z\",\"event\":\"whole\"}\n"
                                        "{\"time\":\"2024-03-01T12:00:01.000Z\",\"ev");
    {
        AnalyticsSdk sdk(file);
        sdk.LogEvent("first of the next run");
        sdk.LogEvent("second");
    }
    AnalyticsSdk(file).LogEvent("a run after a clean end");

    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Two lines from before, two from the next run, one from the last. A line break added after a
    // clean end as well would leave a blank line and make six.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[1].ends_with("\"ev")) << "the broken line is kept as it was";
    for (std::size_t i : {0u, 2u, 3u, 4u})
        EXPECT_TRUE(Json::accept(lines[i])) << lines[i];
    EXPECT_EQ(Json::parse(lines[2])["event"], "first of the next run");
    EXPECT_EQ(Json::parse(lines[4])["event"], "a run after a clean end");
}

TEST(AnalyticsSdkFile, TextThatIsNotUtf8IsKeptWithReplacementCharacters) {
    storagetest::TempFolder folder;
    AnalyticsSdk sdk(folder / "analytics.jsonl");
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the e
    // would become part of the escape.
    sdk.SetUserProperty("Language", std::string("d\xff"
                                                "e"));
    const auto lines = ReadLines(sdk.LogFile());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["value"], "d\xEF\xBF\xBD"
                                 "e");
}

TEST(AnalyticsSdkFile, AnUnwritableFileCostsTheLinesAndOneWarning) {
    storagetest::TempFolder folder;
    // A regular file cannot have children, so the log's folder cannot be made, whatever rights the
    // test runs with.
    folder.Write("blocker", "a file where a folder should be");
    testsupport::LogCapture log;
    AnalyticsSdk sdk(folder / "blocker/analytics.jsonl");
    sdk.CheckAndFixDependenciesAsync(nullptr);
    EXPECT_EQ(sdk.WaitForDependencyCheck(), DependencyStatus::UnavailablePermission);
    sdk.LogEvent("one");
    sdk.LogEvent("two");
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.find("cannot write") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// A FIFO in the log's place (nobody reading it) would hold the open for ever: it is left alone, with one
// line.
TEST(AnalyticsSdkFile, AFifoInTheLogsPlaceIsNeverOpened) {
    storagetest::TempFolder folder;
    const auto file = folder / "analytics.jsonl";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    testsupport::LogCapture log;
    AnalyticsSdk sdk(file);
    sdk.CheckAndFixDependenciesAsync(nullptr);
    EXPECT_EQ(sdk.WaitForDependencyCheck(), DependencyStatus::UnavailablePermission);
    sdk.LogEvent("one");
    sdk.LogEvent("two");
    EXPECT_TRUE(log.Contains("not a regular file"));
}

TEST(AnalyticsSdkCheck, CompletesOnAWorkerThreadBeforeTheWaitReturns) {
    storagetest::TempFolder folder;
    // Written on the worker and read here without a lock, so the wait must not return before the
    // completion has finished. Declared before the SDK, whose lambdas refer to them, so that they
    // outlive it.
    std::thread::id checkedOn, completedOn;
    DependencyStatus seen = DependencyStatus::UnavailableOther;
    AnalyticsSdk sdk(folder / "analytics.jsonl", [&] {
        checkedOn = std::this_thread::get_id();
        return DependencyStatus::UnavailableUpdateRequired;
    });
    // No check has been started yet, so there is no status to hand back.
    EXPECT_EQ(sdk.WaitForDependencyCheck(), std::nullopt);
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        completedOn = std::this_thread::get_id();
        seen = status;
    });
    EXPECT_EQ(sdk.WaitForDependencyCheck(), DependencyStatus::UnavailableUpdateRequired);
    EXPECT_EQ(seen, DependencyStatus::UnavailableUpdateRequired);
    EXPECT_NE(checkedOn, std::this_thread::get_id());
    EXPECT_EQ(completedOn, checkedOn);
    EXPECT_EQ(platform::DependencyStatusName(seen), "UnavailableUpdateRequired");
}

} // namespace
