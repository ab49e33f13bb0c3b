/*
 * Puts preference databases through damage, a sudden kill and a read-only spell, and checks what a
 * newly opened store makes of them. Helpers build each kind of damage on disk; the store is then
 * opened on that path and judged by its values, its log lines and the files left in the folder.
 * The kill and the read-only spell run in forked children, which report through a pipe or their
 * exit status. Stores sit in inner scopes where their closing must come before the next step.
 */
#include "engine/storage/PreferenceStore.h"
#include "support/ForkedChild.h"

#include "engine/storage/AtomicFile.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>

#include <ctime>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::PreferenceStore;
using storagetest::TempFolder;

namespace {

// The ASSERT macros can only be used in functions returning void. A failed one leaves this helper
// alone, and the calling test runs on with the failure recorded.
void RunSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Appends to the file name itself, giving prefs.sqlite-wal, the name SQLite uses for the log; the
// / operator would make a folder of it.
std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

// The bytes run 0, 138, 25 and so on, the same in each run. The first is not the letter S, so the
// file already fails SQLite's header check.
void WriteGarbage(const std::filesystem::path& path) {
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += static_cast<char>((i * 7919) % 251);
    ASSERT_TRUE(engine::WriteFileAtomic(path, bytes));
}

// A sound SQLite file whose prefs table has other columns: nothing is corrupt, so the store has to
// notice the shape itself.
void WriteTableOfAnotherShape(const std::filesystem::path& path) {
    RunSql(path, "CREATE TABLE prefs(name TEXT, payload BLOB); INSERT INTO prefs VALUES('coins', x'00');");
}

// A store's own file with its table's pages overwritten: the header and schema still read fine.
void CorruptTablePages(const std::filesystem::path& path) {
    {
        // The scope closes the store before the file is read back. The 300 values of 40 characters
        // come to 12,000 bytes without their keys, enough to spread the table over several pages.
        PreferenceStore store(path);
        for (int i = 0; i < 300; ++i)
            store.SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = engine::ReadFile(path).value();
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // The first 4096-byte page, with the header and schema, stays whole. Later pages then start
    // with 0xa5, which is not a valid SQLite page type, so the damage shows only once the table is
    // read.
    for (size_t i = 4096; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0xa5 ^ (i & 0x3f));
    ASSERT_TRUE(engine::WriteFileAtomic(path, bytes));
}

// Corrupted pages beside the write-ahead log of a later change, as a kill during damage might leave them.
void CorruptPagesBesideALog(const std::filesystem::path& path) {
    // The log is made on a copy in another folder, so the damaged file itself is not altered by
    // the connection that writes it.
    CorruptTablePages(path);
    TempFolder other;
    std::filesystem::copy_file(path, other / "prefs.sqlite");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((other / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        // Closing the last connection normally moves the log into the database and deletes it.
        // This setting leaves the log on disk to be copied.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE later(x); INSERT INTO later VALUES(1);",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ASSERT_TRUE(std::filesystem::exists(other / "prefs.sqlite-wal"));
    std::filesystem::copy_file(other / "prefs.sqlite-wal", WithSuffix(path, "-wal"));
}

// Skips the -wal and -shm companions, so a database moved aside together with its log counts as
// one copy.
std::vector<std::filesystem::path> DamagedCopies(const TempFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& name : folder.Names())
        if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(folder / name);
    return found;
}

} // namespace

// Each kind of damage must lead to the same result: the old file kept byte for byte under a new
// name, a single log line, and an empty store that saves again.
TEST(PreferenceStoreRecovery, DamagedDatabaseIsMovedAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        bool withLog = false;
    };
    const Case cases[] = {
        {"garbage bytes", WriteGarbage},
        {"table of another shape", WriteTableOfAnotherShape},
        {"corrupted table pages", CorruptTablePages},
        {"corrupted pages beside a log", CorruptPagesBesideALog, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto path = folder / "prefs.sqlite";
        c.damage(path);
        // Read before the store opens, since opening moves the file away.
        const std::string damagedBytes = engine::ReadFile(path).value();
        {
            testsupport::LogCapture log;
            PreferenceStore store(path);
            EXPECT_TRUE(store.IsPersistent());
            // The table of another shape holds coins and the corrupted one held key1, so neither
            // may show through in the new database.
            EXPECT_FALSE(store.HasKey("coins"));
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetInt("fresh", 1);
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains("damaged database " + path.string()));
            EXPECT_TRUE(log.Contains("moved aside to " + path.string() + ".damaged-"));
        }
        const auto copies = DamagedCopies(folder);
        ASSERT_EQ(copies.size(), 1u);
        // ReadFile gives an optional, so a copy that cannot be read counts as unequal too.
        EXPECT_EQ(engine::ReadFile(copies[0]), damagedBytes);
        if (c.withLog) {
            const auto log = engine::ReadFile(WithSuffix(copies[0], "-wal"));
            EXPECT_TRUE(log && !log->empty()) << "the log goes with the file it belongs to";
        }

        // Opening again must find a healthy database: the value saved as the first store closed is
        // there, and nothing is logged or moved.
        testsupport::LogCapture log;
        PreferenceStore store(path);
        EXPECT_EQ(store.GetInt("fresh", 0), 1) << "the new database works";
        EXPECT_TRUE(log.Lines().empty());
    }
}

// Copies moved aside earlier under this second's name (and the next one's, should the clock tick between)
// force a collision: the new copy takes a name of its own and the earlier ones stay as they were.
TEST(PreferenceStoreRecovery, SecondDamageOnTheSameSecondKeepsBothCopies) {
    TempFolder folder;
    const auto path = folder / "prefs.sqlite";
    std::vector<std::pair<std::filesystem::path, std::string>> earlier;
    const std::time_t now = std::time(nullptr);
    // Stamps are in UTC and in the form the store's own copies are expected to use, otherwise no
    // names would collide.
    for (std::time_t t : {now, now + 1}) {
        std::tm utc{};
        gmtime_r(&t, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
        const auto copy = folder / ("prefs.sqlite.damaged-" + std::string(stamp));
        earlier.emplace_back(copy, "an earlier damaged copy " + std::string(stamp));
        ASSERT_TRUE(engine::WriteFileAtomic(copy, earlier.back().second));
    }
    WriteGarbage(path);
    const std::string damagedBytes = engine::ReadFile(path).value();
    { PreferenceStore store(path); }
    const auto copies = DamagedCopies(folder);
    // Two earlier copies and the new one.
    EXPECT_EQ(copies.size(), 3u);
    for (const auto& [copy, text] : earlier)
        EXPECT_EQ(engine::ReadFile(copy), text) << copy;
    // The new copy is recognised by its contents, as its name is not known beforehand.
    int newCopies = 0;
    for (const auto& copy : copies)
        newCopies += engine::ReadFile(copy) == damagedBytes ? 1 : 0;
    EXPECT_EQ(newCopies, 1);
}

namespace {

using Child = testsupport::ForkedChild;

// The child's side of the kill test: store values, let Tick write them, report one byte, then
// wait. The report comes after both ticks, so the parent cannot kill the child before the writing
// is done.
[[noreturn]] void RunChild(const std::filesystem::path& path, int reportFd) {
    PreferenceStore store(path);
    store.SetInt("coins", 42);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Ada");
    store.Tick(100.0);
    store.Tick(101.0);
    const char done = 'f';
    // _exit leaves at once, without running the test program's exit handlers in the child.
    if (write(reportFd, &done, 1) != 1) _exit(1);
    // Killed here: the store is never destroyed, so only what Tick wrote can survive.
    for (;;)
        pause();
}

} // namespace

// SIGKILL cannot be caught, so no destructor or final flush gets a chance to save anything.
TEST(PreferenceStoreRecovery, ValueFlushedByTickSurvivesAKill) {
    TempFolder folder;
    const auto path = folder / "prefs.sqlite";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Child child;
    child.pid = fork();
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
        close(fds[0]);
        RunChild(path, fds[1]);
    }
    // The parent must drop its own write end. Otherwise a child that died early would never show
    // as end of file, and the poll would wait its full 30 seconds.
    close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    ASSERT_EQ(poll(&ready, 1, 30000), 1) << "the child did not report";
    char report = 0;
    ASSERT_EQ(read(fds[0], &report, 1), 1) << "the child ended early";
    close(fds[0]);

    ASSERT_EQ(kill(child.pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
    // The process has been reaped and its number may be used again, so the guard must no longer
    // refer to it.
    child.pid = -1;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("coins", 0), 42);
    // 0.25 is exact in binary, so comparing for equality is sound.
    EXPECT_EQ(store.GetFloat("volume", 0.0f), 0.25f);
    EXPECT_EQ(store.GetString("name", ""), "Ada");
}

namespace {

// The runs of a user whose data folder was read-only for a while, in a child without root's right to
// write anything (root ignores file modes): 0 when every step held, else the number of the first that did
// not.
int ReadOnlySpellThenWritableAgain(const std::filesystem::path& path) {
    // The group goes first: after setuid the process no longer has the right to change it. The 100
    // stands apart from the step numbers.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 100;
    {
        PreferenceStore store(path);
        store.SetInt("coins", 1);
    }
    if (chmod(path.c_str(), 0444) != 0) return 1;
    {
        // An unwritable file must still open and give its values, while the store says that it
        // will not persist.
        PreferenceStore readOnly(path);
        if (readOnly.IsPersistent()) return 2;
        if (readOnly.GetInt("coins", 0) != 1) return 3;
    }
    if (chmod(path.c_str(), 0644) != 0) return 4;
    {
        PreferenceStore store(path);
        if (!store.IsPersistent()) return 5;
        store.SetInt("coins", 3);
        store.Flush();
        // Asked again after the flush, because a failed write may show only then.
        if (!store.IsPersistent()) return 8;
    }
    PreferenceStore later(path);
    if (later.GetInt("coins", 0) != 3) return 6;
    later.SetInt("coins", 4);
    later.Flush();
    // Opened while the previous store is still alive, so the value must come from what Flush wrote
    // and not from closing.
    PreferenceStore last(path);
    return last.GetInt("coins", 0) == 4 ? 0 : 7;
}

} // namespace

TEST(PreferenceStoreRecovery, ReadOnlyLogFilesLeftByAReadOnlyRunDoNotStopLaterRunsSaving) {
    TempFolder folder;
    // The child may give up root, and must still be able to create files in the folder the parent
    // made.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    Child child;
    child.pid = fork();
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
        testsupport::LogCapture quiet;
        // _exit carries the step number out and skips the destructors of objects copied from the
        // parent, the temporary folder among them.
        _exit(ReadOnlySpellThenWritableAgain(folder / "prefs.sqlite"));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
    child.pid = -1;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the step that failed";
}
