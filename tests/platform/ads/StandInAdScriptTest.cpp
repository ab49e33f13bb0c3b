/*
 * Checks how zone scripts are read from JSON text and from a file into an ad network. Both ways
 * take a fallback script and a callback for reports, and the results are read back with ScriptOf.
 */
#include "platform/ads/StandInAdScript.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::StandInAdNetwork;
using platform::StandInAdScript;
using platform::StandInLoadOutcome;
using platform::StandInShowOutcome;

TEST(StandInAdScript, ReadsZonesByIdAndNamesEveryBadEntry) {
    StandInAdNetwork network;
    std::vector<std::string> reports;
    const auto fallback = StandInAdScript::Default(2);
    // Returns true although five of the seven entries are bad: an unknown word, a negative delay,
    // text for a number, an unknown key and a list for an object. A bad entry costs only itself.
    ASSERT_TRUE(StandInAdScript::Apply(network, R"({
        "*": {"load": "fail", "failText": "offline"},
        "good": {"load": "fill", "loadDelay": 0.5, "show": "reward", "closeAfter": 3, "delivery": "inline"},
        "odd": {"load": "sometimes"},
        "back": {"loadDelay": -1},
        "big": {"closeAfter": "soon"},
        "extra": {"colour": "red"},
        "list": [1, 2]
    })", fallback, [&](const std::string& m) { reports.push_back(m); }));
    const auto good = network.ScriptOf("good");
    EXPECT_EQ(good.load, StandInLoadOutcome::Fill);
    EXPECT_EQ(good.show, StandInShowOutcome::Reward);
    EXPECT_DOUBLE_EQ(good.loadDelay, 0.5);
    EXPECT_DOUBLE_EQ(good.closeAfter, 3);
    EXPECT_EQ(good.delivery, platform::StandInDelivery::Inline);
    // Bad entries and unlisted ids take the "*" entry.
    for (const char* id : {"odd", "back", "big", "extra", "list", "unlisted"}) {
        EXPECT_EQ(network.ScriptOf(id).load, StandInLoadOutcome::Fail) << id;
        EXPECT_EQ(network.ScriptOf(id).failText, "offline") << id;
    }
    // One report for each bad entry; an id that is merely unlisted is no error and gets none.
    ASSERT_EQ(reports.size(), 5u);
    for (const char* id : {"\"odd\"", "\"back\"", "\"big\"", "\"extra\"", "\"list\""}) {
        bool named = false;
        // Looks through all the reports, so their order does not matter.
        for (const auto& r : reports) named = named || r.find(id) != std::string::npos;
        EXPECT_TRUE(named) << id;
    }
}

TEST(StandInAdScript, ABrokenOrMissingFileLeavesTheDefault) {
    storagetest::TempFolder folder;
    const auto fallback = StandInAdScript::Default(2);
    // An empty file, JSON that breaks off, two valid JSON values that are not objects, and bytes
    // that are not valid UTF-8.
    for (const std::string& text : std::vector<std::string>{"", "{\"a\": ", "[1]", "null", std::string("\xff\xfe", 2)}) {
        StandInAdNetwork network;
        const auto path = (folder.Path() / "script.json").string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // ApplyFile opens the path.
        std::ofstream(path, std::ios::binary) << text;
        std::vector<std::string> reports;
        EXPECT_FALSE(StandInAdScript::ApplyFile(network, path, fallback, [&](const std::string& m) { reports.push_back(m); }));
        EXPECT_EQ(reports.size(), 1u);
        // The fallback made by Default(2) reaches the network even though the call returned false:
        // its load delay is 1 and its close time 2.
        EXPECT_DOUBLE_EQ(network.ScriptOf("x").loadDelay, 1);
        EXPECT_DOUBLE_EQ(network.ScriptOf("x").closeAfter, 2);
    }
    StandInAdNetwork network;
    std::vector<std::string> reports;
    EXPECT_FALSE(StandInAdScript::ApplyFile(network, (folder.Path() / "none.json").string(), fallback,
                                            [&](const std::string& m) { reports.push_back(m); }));
    ASSERT_EQ(reports.size(), 1u);
    // The report for a missing file has to name it, so that the reader can tell which path was
    // tried.
    EXPECT_NE(reports[0].find("none.json"), std::string::npos);
}

} // namespace
