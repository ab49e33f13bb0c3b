/*
 * These tests write files through WriteFileAtomic and read them back with ReadFile, in a fresh
 * temporary folder each time. They pin down that a write replaces the whole target or fails with a
 * log line and changes nothing, and that a missing file is told apart from an empty one.
 */
#include "engine/storage/AtomicFile.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::ReadFile;
using engine::WriteFileAtomic;
using storagetest::TempFolder;
using testing::ElementsAre;

TEST(AtomicFile, WritesExactBytesIntoNewFolders) {
    TempFolder folder;
    // The explicit length keeps the bytes after the embedded zero, where a plain literal would
    // end.
    const std::string bytes("a\0b\xff\n\r\nend", 10);
    const auto target = folder / "deep/er/file.bin";
    ASSERT_TRUE(WriteFileAtomic(target, bytes));
    EXPECT_EQ(ReadFile(target), bytes);

    ASSERT_TRUE(WriteFileAtomic(folder / "empty", ""));
    // An empty file answers an empty string, not nullopt.
    EXPECT_EQ(ReadFile(folder / "empty"), "");
}

TEST(AtomicFile, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto target = folder / "settings.json";
    ASSERT_TRUE(WriteFileAtomic(target, std::string(100000, 'x')));
    // Going from 100000 bytes to 5 would show any old tail left behind.
    ASSERT_TRUE(WriteFileAtomic(target, "short"));
    EXPECT_EQ(ReadFile(target), "short");
    EXPECT_THAT(folder.Names(), ElementsAre("settings.json"));
}

TEST(AtomicFile, FailureLogsAndLeavesNothingBehind) {
    TempFolder folder;
    folder.Write("file", "keep");
    std::filesystem::create_directories(folder / "dir/inside");
    struct Case {
        const char* target;
        const char* name;
    };
    for (const Case& c : {Case{"file/child", "parent is a file"}, Case{"dir", "target is a folder"}}) {
        SCOPED_TRACE(c.name);
        // A new capture per case, so one case's message cannot satisfy the other.
        testsupport::LogCapture log;
        EXPECT_FALSE(WriteFileAtomic(folder / c.target, "new"));
        EXPECT_TRUE(log.Contains(c.target)) << "the log line names the path";
    }
    EXPECT_EQ(ReadFile(folder / "file"), "keep");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir/inside"));
    std::vector<std::string> names = folder.Names();
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names, ElementsAre("dir", "file"));
}

TEST(AtomicFile, ReadAnswersEmptyForMissingOrUnreadable) {
    TempFolder folder;
    {
        testsupport::LogCapture log;
        EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
        EXPECT_EQ(ReadFile(folder / "missing/below"), std::nullopt);
        EXPECT_TRUE(log.Lines().empty()) << "absence is an answer, not an error";
    }
    testsupport::LogCapture log;
    // A folder exists but cannot be read as a file, so this is logged, once.
    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
    EXPECT_EQ(log.Lines().size(), 1u);
}
