/*
 * Checks FileManager's results, its log lines and the bytes it leaves on disk, for text stored as
 * Base64 and for raw bytes. FileManager keeps its configuration in static state: the fixture sets
 * it up and resets it around each test, while the configuration test does both by hand. Files are
 * planted or inspected through the fixture's own helpers, so a mistake shared by saving and
 * loading cannot hide itself. Errors come back as values, and LogCapture shows whether a call was
 * also reported.
 */
#include "core/files/FileManager.h"
#include "core/files/Base64.h"

#include "CacheFolder.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using core::utils::FileError;
using core::utils::FileManager;
using testsupport::LogCapture;

namespace {

class FileManagerText : public filestest::CacheFolder {};

} // namespace

TEST_F(FileManagerText, WritesOneLineOfBase64OfTheUtf8Text) {
    const std::string text =
        "Hello, \xd0\x9c\xd0\xb8\xd1\x80 \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xf0\x9f\x98\x80\n"
        "second line";
    ASSERT_TRUE(FileManager::Save("Notes", text).Ok());
    const std::string raw = Raw("Notes");
    // Comparing the stored bytes pins the format on disk; a round trip alone would pass with any
    // encoding that Load can undo.
    EXPECT_EQ(raw, core::utils::Base64Encode(text));
    EXPECT_EQ(raw.find_first_of("\r\n"), std::string::npos) << "one line, no break added";

    const auto loaded = FileManager::Load("Notes");
    EXPECT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.value, text);
}

TEST_F(FileManagerText, MissingAndEmptyFilesGiveDefaultsWithoutError) {
    LogCapture log;
    WriteRaw("Empty", "");
    for (const char* path : {"Missing", "Empty", "NoSuchFolder/Missing"}) {
        SCOPED_TRACE(path);
        const auto text = FileManager::Load(path);
        EXPECT_TRUE(text.Ok());
        EXPECT_EQ(text.value, "");
        const auto bytes = FileManager::LoadBytes(path);
        EXPECT_TRUE(bytes.Ok());
        EXPECT_TRUE(bytes.value.empty());
    }
    EXPECT_TRUE(FileManager::DeleteFile("Missing").Ok());
    // The message is streamed only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(FileManagerText, BadContentIsAReadErrorThatLeavesTheFileAlone) {
    struct Case {
        const char* name;
        std::string raw;
        FileError error;
    };
    // The JSON text is 15 bytes, which encode to exactly 20 letters without padding. Cutting three
    // leaves 17, not a multiple of four, so the truncated case fails on its shape alone.
    const std::string valid = core::utils::Base64Encode("{\"Name\": \"abc\"}");
    // The last case is well-formed Base64, so it gets past decoding and fails in the UTF-8 check:
    // \xc3 needs a continuation byte that \x28 is not, and \xed\xa0\x80 encodes a surrogate. The
    // binary case passes its length because the string starts with a null byte.
    const Case cases[] = {
        {"not Base64 at all", "this is not base64!", FileError::NotBase64},
        {"truncated mid-quad", valid.substr(0, valid.size() - 3), FileError::NotBase64},
        {"binary junk", std::string("\x00\x01\xff\xfe", 4), FileError::NotBase64},
        {"Base64 of bytes that are not UTF-8", core::utils::Base64Encode("\xc3\x28 \xed\xa0\x80"),
         FileError::NotUtf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw("Doc", c.raw);
        // Created anew for each case, after the file is planted, so the count of one below belongs
        // to this Load.
        LogCapture log;
        const auto text = FileManager::Load("Doc");
        EXPECT_EQ(text.error, c.error);
        EXPECT_EQ(text.value, "");
        EXPECT_THAT(text.message, testing::HasSubstr("Doc"));
        EXPECT_EQ(log.Lines().size(), 1u) << "one log line per failed read";
        EXPECT_EQ(Raw("Doc"), c.raw) << "a failed read does not touch the file";
    }
}

TEST_F(FileManagerText, PathsOutsideTheCacheAreRefused) {
    folder.Write("secret", "outside");
    // A path is judged by where it leads, not by how it starts: "a/../../secret" enters the cache
    // and then climbs out of it, and "KRT/.." comes back to the cache folder itself, which is no
    // file.
    for (const char* path : {"", "../secret", "a/../../secret", "..", "/tmp/absolute", "KRT/.."}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(FileManager::Save(path, "x").error, FileError::RefusedPath);
        EXPECT_EQ(FileManager::Load(path).error, FileError::RefusedPath);
        EXPECT_EQ(FileManager::SaveBytes(path, std::vector<std::uint8_t>{1}).error, FileError::RefusedPath);
        EXPECT_EQ(FileManager::DeleteFile(path).error, FileError::RefusedPath);
        EXPECT_FALSE(FileManager::IsFileExists(path));
        EXPECT_TRUE(log.Contains("refused")) << "each refusal is logged";
    }
    EXPECT_EQ(engine::ReadFile(folder / "secret"), "outside");
    // Dots inside names are ordinary names.
    EXPECT_TRUE(FileManager::Save("KRT/..cache/v1.2..json", "ok").Ok());
    EXPECT_EQ(FileManager::Load("KRT/..cache/v1.2..json").value, "ok");
}

TEST_F(FileManagerText, BytesAreStoredUnchanged) {
    // The fill steps by 31, which is odd, so each run of 256 bytes holds every byte value once,
    // nulls and line breaks included: 7, 38, 69 and so on, wrapping from 286 to 30 at index 9.
    // Text-mode handling or a stop at a null would show.
    std::vector<std::uint8_t> bytes(70000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    // The test creates neither parent folder, so SaveBytes has to make them.
    ASSERT_TRUE(FileManager::SaveBytes("KRT/Crosspromo/creative.png", bytes).Ok());
    EXPECT_EQ(Raw("KRT/Crosspromo/creative.png"), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(FileManager::LoadBytes("KRT/Crosspromo/creative.png").value, bytes);
    EXPECT_TRUE(FileManager::IsFileExists("KRT/Crosspromo/creative.png"));
    EXPECT_FALSE(FileManager::IsFileExists("KRT/Crosspromo")) << "a folder is not a file";
}

TEST_F(FileManagerText, DeleteFileAndDeleteCache) {
    ASSERT_TRUE(FileManager::Save("GameplayConfig", "[]").Ok());
    ASSERT_TRUE(FileManager::Save("KRT/Platform", "{}").Ok());
    EXPECT_TRUE(FileManager::DeleteFile("GameplayConfig").Ok());
    EXPECT_FALSE(FileManager::IsFileExists("GameplayConfig"));
    EXPECT_TRUE(FileManager::IsFileExists("KRT/Platform"));

    ASSERT_TRUE(FileManager::DeleteCache().Ok());
    // Asked of the file system before any further FileManager call, since the next one brings the
    // folder back and would hide a deletion that did not happen.
    EXPECT_FALSE(std::filesystem::exists(folder / "data/AppCache"));
    // Any later operation finds the folder again, empty.
    EXPECT_FALSE(FileManager::IsFileExists("KRT/Platform"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data/AppCache"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "data/AppCache"));
    EXPECT_EQ(FileManager::CacheFolderPath(), folder / "data/AppCache");
}

TEST_F(FileManagerText, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(FileManager::Save("Doc", "old").Ok());
    // A folder under the target's name makes the write itself fail, whereas the second failure
    // below comes from the text: Save rejects what Load would later report as NotUtf8.
    std::filesystem::create_directories(CacheFile("Folder"));
    LogCapture log;
    EXPECT_EQ(FileManager::Save("Folder", "new").error, FileError::WriteFailed)
        << "a folder stands in the way";
    EXPECT_EQ(FileManager::Save("Doc", "\xff not UTF-8").error, FileError::WriteFailed);
    EXPECT_EQ(FileManager::Load("Doc").value, "old");
    EXPECT_TRUE(std::filesystem::is_directory(CacheFile("Folder")));
}

// A plain TEST, because the fixture would configure FileManager before the body runs. The document
// saved first gives the later calls something real to miss: Load must report NotConfigured, not
// the empty default of a missing file.
TEST(FileManagerConfiguration, UnconfiguredOrResetItTouchesNothing) {
    storagetest::TempFolder folder;
    FileManager::Configure(folder.Path(), nullptr);
    ASSERT_TRUE(FileManager::Save("Doc", "text").Ok());
    FileManager::Reset();

    LogCapture log;
    EXPECT_FALSE(FileManager::IsConfigured());
    EXPECT_EQ(FileManager::Load("Doc").error, FileError::NotConfigured);
    EXPECT_EQ(FileManager::Save("Doc", "other").error, FileError::NotConfigured);
    EXPECT_EQ(FileManager::DeleteCache().error, FileError::NotConfigured);
    EXPECT_FALSE(FileManager::IsFileExists("Doc"));
    EXPECT_EQ(FileManager::CacheFolderPath(), std::filesystem::path());
    EXPECT_TRUE(log.Contains("not configured"));

    // Configuring the same folder again shows that the refused Save and DeleteCache left the
    // document alone. The closing Reset keeps this static configuration from reaching later tests.
    FileManager::Configure(folder.Path(), nullptr);
    EXPECT_EQ(FileManager::Load("Doc").value, "text");
    FileManager::Reset();
}

// Files a hostile disk hands over in the cache: a FIFO nobody writes to, an endless device, a huge file.
// Each is refused at once with a line naming it; the cache goes on working.
TEST_F(FileManagerText, SpecialAndOversizedFilesAreRefusedWithoutWaiting) {
    // This local hides the fixture's member of the same name; WriteRaw still uses the member, and
    // both lead to the same cache folder.
    const std::filesystem::path folder = FileManager::CacheFolderPath();
    // A plain open for reading would block here until a writer came, so a regression shows as a
    // hang rather than a failed check.
    ASSERT_EQ(::mkfifo((folder / "Fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "Endless");
    // One byte over the limit. LoadBytes does no decoding, so only the size can make it refuse
    // this file.
    WriteRaw("Huge", std::string(FileManager::MaxBytesFileSize + 1, 'A'));
    for (const char* path : {"Fifo", "Endless", "Huge"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(FileManager::Load(path).Ok());
        EXPECT_FALSE(FileManager::LoadBytes(path).Ok());
        EXPECT_TRUE(log.Contains(path));
    }
    // Nothing is written that could not be read back.
    EXPECT_FALSE(FileManager::Save("Huge", std::string(FileManager::MaxDocumentFileSize, 'x')).Ok());
    ASSERT_TRUE(FileManager::Save("Notes", "still here").Ok());
    EXPECT_EQ(FileManager::Load("Notes").value, "still here");
}
