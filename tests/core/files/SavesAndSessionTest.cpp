/*
 * Runs a saves service, a session service and the obsolete FileManager against real files in the
 * cache folder. The saves tests prepare the "Saves" file or leave it absent, call Initialize, and
 * compare what the service holds with what is on disk. Initialize comes before Store, which
 * changes the loaded data and writes it out. The obsolete manager is checked partly through the
 * current one, since both see the same files.
 */
#include "core/architecture/AbstractSavesService.h"
#include "core/architecture/AbstractSessionService.h"
#include "core/files/obsolete/FileManager.h"

#include "CacheFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using core::utils::FileManager;

namespace filestest {

struct GameSaves : core::architecture::AbstractSavesData {
    int Version = 1;
    int Stars = 0;
    bool operator==(const GameSaves&) const = default;
};
CORE_JSON_RECORD(GameSaves, Version, Stars)

class GameSavesService : public core::architecture::AbstractSavesService<GameSaves> {
public:
    // Counts the calls of ProcessingSaves, so a test can see that loaded data passed through it
    // once.
    int processed = 0;
    void Store(int stars) {
        _savesData->Stars = stars;
        Save();
    }

protected:
    // The inner braces fill the base class; Version 2 and Stars 10 follow. Both differ from the
    // member defaults 1 and 0, so a test can tell the two sources apart.
    std::optional<GameSaves> LoadDefault() override { return GameSaves{{}, 2, 10}; }
    // Version 1 becomes 2 with Stars unchanged, so {1, 42} turns into {2, 42}. Newer saves and an
    // empty optional pass through as they are.
    std::optional<GameSaves> ProcessingSaves(std::optional<GameSaves> saves) override {
        ++processed;
        if (saves && saves->Version < 2) saves->Version = 2; // a migration
        return saves;
    }
};

struct Session : core::architecture::AbstractSessionData {};

// The session service takes the rate type as a template parameter, so this needs the right method
// but no common base.
struct FakeRate {
    bool openedByPush = false;
    bool GetOpenedWithRateByPush() const { return openedByPush; }
};

} // namespace filestest

namespace {

class SavesService : public filestest::CacheFolder {};

} // namespace

TEST_F(SavesService, StartsFromTheDefaultsAndSavesThem) {
    filestest::GameSavesService service;
    service.Initialize();
    EXPECT_EQ(service.SavesData(), (filestest::GameSaves{{}, 2, 10}));
    // The defaults reach the disk during Initialize, without a call to Store.
    EXPECT_EQ(FileManager::Load<filestest::GameSaves>("Saves").value, service.SavesData());
}

TEST_F(SavesService, LoadsAndProcessesWhatWasSaved) {
    ASSERT_TRUE(FileManager::Save("Saves", filestest::GameSaves{{}, 1, 42}).Ok());
    filestest::GameSavesService service;
    service.Initialize();
    EXPECT_EQ(service.processed, 1);
    EXPECT_EQ(service.SavesData(), (filestest::GameSaves{{}, 2, 42}));
    service.Store(43);
    // A second service has to read the file, so finding 43 proves that Store wrote it.
    filestest::GameSavesService again;
    again.Initialize();
    EXPECT_EQ(again.SavesData()->Stars, 43);
}

TEST_F(SavesService, ADamagedFileGivesTheDefaultsAndIsKeptUntilTheNextSave) {
    WriteRaw("Saves", "damaged!");
    testsupport::LogCapture log;
    filestest::GameSavesService service;
    service.Initialize();
    EXPECT_EQ(service.SavesData(), (filestest::GameSaves{{}, 2, 10}));
    EXPECT_TRUE(log.Contains("cannot be read"));
    // Unlike a missing file, an unreadable one is not overwritten with the defaults by Initialize;
    // the next explicit save replaces it.
    EXPECT_EQ(Raw("Saves"), "damaged!");
    service.Store(11);
    EXPECT_EQ(FileManager::Load<filestest::GameSaves>("Saves").value->Stars, 11);
}

TEST(SessionService, RateByPushIsShownOnceAndOnlyInARunAReminderOpened) {
    for (const bool openedByPush : {true, false}) {
        SCOPED_TRACE(openedByPush);
        filestest::FakeRate rate{openedByPush};
        core::architecture::AbstractSessionService<filestest::Session, filestest::FakeRate> session(rate);
        session.Initialize();
        EXPECT_EQ(session.SessionData().OpenedWithRateByPush(), openedByPush);
        // Asking uses the answer up: in a run opened by push the first call gives true and the
        // next one false.
        EXPECT_EQ(session.NeedToShowRateByPush(), openedByPush);
        EXPECT_FALSE(session.NeedToShowRateByPush());
    }
}

namespace {

class ObsoleteFileManager : public filestest::CacheFolder {};

} // namespace

TEST_F(ObsoleteFileManager, AddsTheDatEndingAndTheConfigsFolder) {
    using Old = core::obsolete::FileManager;
    ASSERT_TRUE(Old::SaveJson("Progress", "{}").Ok());
    EXPECT_TRUE(FileManager::IsFileExists("Progress.dat"));
    EXPECT_TRUE(Old::IsFileExists("Progress"));
    EXPECT_EQ(Old::LoadJson("Progress").value, "{}");
    ASSERT_TRUE(Old::SaveData("Stars", filestest::GameSaves{{}, 3, 4}).Ok());
    EXPECT_EQ(Old::LoadData<filestest::GameSaves>("Stars").value, (filestest::GameSaves{{}, 3, 4}));

    WriteResource("Configs/Levels.json", R"({"Version": 5})");
    // With true, the Configs folder is put in front of the name; with false, the path is used as
    // given. Both calls reach the same resource, with or without the extension.
    EXPECT_EQ(Old::LoadConfigFromResources<filestest::GameSaves>("Levels.json", true).value->Version, 5);
    EXPECT_EQ(Old::LoadConfigFromResources<filestest::GameSaves>("Configs/Levels", false).value->Version, 5);
}
