/*
 * Drives the notification center with made-up clock times and a presenter that records what it is
 * shown. The schedule file carries the state between centers: a test writes it by hand or lets one
 * center save it, then opens another on the same path. Damaged files, bad entries and a full
 * schedule are checked by what stays pending and by the captured log. The last test uses the
 * desktop presenter instead, with a script standing in for notify-send.
 */
#include "platform/notifications/LocalNotificationCenter.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

using platform::LocalNotification;
using platform::LocalNotificationCenter;

namespace {

// Kept outside the presenter because the center owns that one. Several centers in a test can add
// to the same list, and it can be read after they are gone.
struct Shown {
    std::vector<LocalNotification> list;
};

class Recorder final : public platform::INotificationPresenter {
public:
    explicit Recorder(Shown& shown) : _shown(shown) {}
    void Show(const LocalNotification& n) override { _shown.list.push_back(n); }

private:
    // The Shown must outlive the center, so tests declare it first.
    Shown& _shown;
};

std::chrono::system_clock::time_point At(std::int64_t seconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

// Leaves Id alone: the number that counts is the one Send returns.
LocalNotification Reminder(std::int64_t fireTime, std::string body = "Come and play") {
    LocalNotification n;
    n.Title = "Murrel's Train";
    n.Body = std::move(body);
    n.FireTime = fireTime;
    return n;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // center opens it.
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

TEST(LocalNotificationCenter, TheScheduleOutlivesTheCenterAndDueOnesAreShownOnce) {
    storagetest::TempFolder folder;
    const auto file = folder / "LocalNotifications.json";
    Shown shown;
    {
        LocalNotificationCenter center(file, std::make_unique<Recorder>(shown));
        EXPECT_EQ(center.Send(Reminder(100)), 1);
        EXPECT_EQ(center.Send(Reminder(200, "Later")), 2);
    }
    LocalNotificationCenter again(file, std::make_unique<Recorder>(shown));
    ASSERT_EQ(again.Pending().size(), 2u);
    EXPECT_EQ(again.Pending()[1].Body, "Later");
    // The first reminder fires at 100 and the second at 200: nothing is due at 99, one is at 150,
    // and asking again at 150 finds it already gone.
    EXPECT_EQ(again.ShowDue(At(99)), 0);
    EXPECT_EQ(again.ShowDue(At(150)), 1);
    EXPECT_EQ(again.ShowDue(At(150)), 0);
    ASSERT_EQ(shown.list.size(), 1u);
    EXPECT_EQ(shown.list[0].Id, 1);
    // Ids go on after the ones already used, also after a restart.
    EXPECT_EQ(again.Send(Reminder(300)), 3);
    again.CancelAll();
    // The list is empty now, yet the next id is 4 and not 1, so the counter has to be stored apart
    // from the entries.
    LocalNotificationCenter third(file, std::make_unique<Recorder>(shown));
    EXPECT_TRUE(third.Pending().empty());
    EXPECT_EQ(third.Send(Reminder(300)), 4);
}

TEST(LocalNotificationCenter, ADamagedScheduleIsMovedAsideWithALineAndTheCenterStartsEmpty) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // The binary text needs its length of 4 spelled out, as it begins with a zero byte that would
    // end it at once. The 5000 brackets are balanced, so it is their depth that has to be refused.
    // The endless text is blank, and must be reported for its size and not as bad JSON.
    const std::vector<Case> cases{
        {"not JSON", "{\"Notifications\": [", "is not JSON"},
        {"binary", std::string("\x00\xff\xfe\x01", 4), "is not JSON"},
        {"wrong shape", "[1, 2, 3]", "has no list of notifications"},
        {"a list of something else", "{\"Notifications\": 5}", "has no list of notifications"},
        {"endless", std::string(LocalNotificationCenter::MaxFileBytes + 10, ' '), "is larger than"},
        {"deeply nested", std::string(5000, '[') + std::string(5000, ']'), "is not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case, so a .damaged file from an earlier case cannot satisfy the check
        // below.
        storagetest::TempFolder folder;
        const auto file = folder / "LocalNotifications.json";
        Write(file, c.text);
        testsupport::LogCapture log;
        Shown shown;
        LocalNotificationCenter center(file, std::make_unique<Recorder>(shown));
        EXPECT_TRUE(center.Pending().empty());
        EXPECT_TRUE(log.Contains(file.string() + " " + c.expected))
            << (log.Lines().empty() ? "" : log.Lines()[0]);
        EXPECT_TRUE(std::filesystem::exists(folder / "LocalNotifications.json.damaged"));
        // It goes on working, and writes a good schedule again.
        EXPECT_EQ(center.Send(Reminder(10)), 1);
        // The first center is still alive, so Send must have saved the schedule before it
        // returned.
        LocalNotificationCenter reread(file, std::make_unique<Recorder>(shown));
        EXPECT_EQ(reread.Pending().size(), 1u);
    }
}

TEST(LocalNotificationCenter, UnreadableEntriesAreLeftOutAndTheRestIsKept) {
    storagetest::TempFolder folder;
    const auto file = folder / "LocalNotifications.json";
    // Nine entries, of which the first is kept. The others have an id, time or body of the wrong
    // type, a repeated id, a negative one, one too big for 32 bits, the highest 32-bit id with no
    // successor, and a bare string. NextId stays 9, which the Send below gets.
    Write(file, R"({"NextId": 9, "Notifications": [
        {"Id": 3, "FireTime": 50, "Title": "ok", "Body": "kept"},
        {"Id": "4", "FireTime": 50},
        {"Id": 5, "FireTime": 1.5},
        {"Id": 6, "FireTime": 50, "Body": 7},
        {"Id": 3, "FireTime": 60},
        {"Id": -2, "FireTime": 60},
        {"Id": 99999999999, "FireTime": 60},
        {"Id": 2147483647, "FireTime": 60, "Title": "last", "Body": "no room after it"},
        "nothing"]})");
    testsupport::LogCapture log;
    Shown shown;
    LocalNotificationCenter center(file, std::make_unique<Recorder>(shown));
    ASSERT_EQ(center.Pending().size(), 1u);
    EXPECT_EQ(center.Pending()[0].Body, "kept");
    EXPECT_TRUE(log.Contains("8 unreadable entries left out"));
    EXPECT_EQ(center.Send(Reminder(70)), 9);
}

TEST(LocalNotificationCenter, AFullScheduleRefusesMoreWithALine) {
    Shown shown;
    LocalNotificationCenter center({}, std::make_unique<Recorder>(shown));
    for (std::size_t i = 0; i < LocalNotificationCenter::MaxPending; ++i)
        ASSERT_GT(center.Send(Reminder(10)), 0);
    // Capturing starts after the filling, so the line found belongs to the refused Send.
    testsupport::LogCapture log;
    EXPECT_EQ(center.Send(Reminder(10)), -1);
    EXPECT_TRUE(log.Contains("full"));
}

// notify-send gets the title and the body as arguments of their own, never through a shell.
TEST(LocalNotificationCenter, TheDesktopPresenterRunsNotifySendWithAnArgumentList) {
    storagetest::TempFolder folder;
    const auto out = folder / "args.txt";
    const auto fake = folder / "notify-send";
    // The script writes one argument per line to a .part file and renames it at the end, so the
    // wait below never sees a half-written args.txt.
    Write(fake, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.string() +
                    ".part'\nmv '" + out.string() + ".part' '" + out.string() + "'\n");
    ::chmod(fake.c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer from getenv.
    const std::string saved = oldPath ? oldPath : "";
    ::setenv("PATH", (folder.Path().string() + ":" + saved).c_str(), 1);
    {
        LocalNotificationCenter center({}, LocalNotificationCenter::DesktopPresenter("Murrel's Train"));
        center.Send(Reminder(1, "-x; touch " + (folder / "pwned").string() + " $(id)"));
        EXPECT_EQ(center.ShowDue(At(5)), 1);
        // The script runs as a process of its own, so its output is polled for, up to 500 times 10
        // ms, or 5 seconds.
        for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::setenv("PATH", saved.c_str(), 1);
    std::ifstream in(out);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);)
        args.push_back(line);
    // The "--" ends the options, so a body starting with "-x" is taken as text. A shell would have
    // run the touch and expanded $(id).
    const std::vector<std::string> expected{"--app-name=Murrel's Train", "--", "Murrel's Train",
                                            "-x; touch " + (folder / "pwned").string() + " $(id)"};
    EXPECT_EQ(args, expected);
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}
