/*
 * Checks what a user sees and which callbacks run when the connection is there or missing. An
 * override on Reachability plays the network, the connection under test calls the dialog service,
 * and the recording presenter keeps each dialog so that a test can read it, press its button or
 * cancel it. Callbacks made by Note write into one shared list, which gives their order relative
 * to the dialogs. The editor variant adds a preference that can play a lost connection, and the
 * last test wires the same parts through the container.
 */
#include "core/internet/InternetConnection.h"
#include "core/dialogs/AndroidSystemDialogService.h"
#include "core/dialogs/RecordingAlertDialogPresenter.h"
#include "core/install/InternetConnectionInstaller.h"
#include "core/install/SystemDialogInstaller.h"
#include "core/internet/EditorInternetConnection.h"
#include "engine/Container.h"
#include "engine/device/Reachability.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace core;

namespace {

// The real dialog service over a recording presenter: what reaches the screen is what is checked.
struct InternetFixture : ::testing::Test {
    engine::Reachability reachability; // never started: only its test override answers
    RecordingAlertDialogPresenter presenter;
    // Declared after the presenter because it takes its address; it is also destroyed before it.
    AndroidSystemDialogService dialogs{{engine::RuntimePlatform::Android, false}, &presenter};
    std::vector<std::string> seen;

    InternetFixture() { reachability.SetOverride(true); }

    // Makes a callback that records its name and how many dialogs had been shown by the time it
    // ran. "fail@0" therefore means that it ran before the first dialog. The text is captured by
    // value because the callback may run long after Note has returned.
    std::function<void()> Note(std::string what) {
        return [this, what] { seen.push_back(what + "@" + std::to_string(presenter.Shown().size())); };
    }
};

struct CheckCase {
    const char* name;
    bool reachable;
    LostInternetMessage message;
    std::vector<std::string> expected; // action@dialogs shown when it ran
    std::optional<std::string> body;   // the dialog's body, when one shows
};
// GoogleTest finds this overload by the argument's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

// InternetFixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
struct CheckConnection : InternetFixture, ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckConnection, RunsOneActionAndShowsTheDialogOnlyWhenItHasAText) {
    const CheckCase& c = GetParam();
    // Replaces the online state that the fixture's constructor set.
    reachability.SetOverride(c.reachable);
    InternetConnection connection(reachability, dialogs);
    connection.CheckConnection(Note("success"), Note("fail"), c.message);

    // onFail runs before the dialog shows.
    EXPECT_EQ(seen, c.expected);
    if (c.body) {
        ASSERT_EQ(presenter.Shown().size(), 1u);
        EXPECT_EQ(presenter.Last().title, "Attention");
        EXPECT_EQ(presenter.Last().message, *c.body);
    } else {
        EXPECT_TRUE(presenter.Shown().empty());
    }
}

// The last case casts 1 to the enum and expects the same as none: the fail action runs, but with
// no text there is no dialog. An empty body in a case means that no dialog may appear. The names
// built by the lambda have to be unique and made of letters, digits or underscores, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckConnection,
    ::testing::Values(
        CheckCase{"Online", true, LostInternetMessage::transition, {"success@0"}, {}},
        CheckCase{"OfflineTransition",
                  false,
                  LostInternetMessage::transition,
                  {"fail@0"},
                  "No internet connection. Please check your connection and try again."},
        CheckCase{"OfflineWatchAds",
                  false,
                  LostInternetMessage::watchAds,
                  {"fail@0"},
                  "No internet connection. Connect to the internet to watch the video."},
        CheckCase{"OfflineNone", false, LostInternetMessage::none, {"fail@0"}, {}},
        CheckCase{"OfflineUnassignedValue", false, static_cast<LostInternetMessage>(1), {"fail@0"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InternetFixture, TheTextsAreLocalizedButTheButtonSaysOkInEveryLanguage) {
    // Leaves out the key "InternetLost.Transition" on purpose, so one of the two messages has no
    // German text. std::less<> lets find take the string_view without building a string first.
    const std::map<std::string, std::string, std::less<>> german = {
        {"Common.Allert.Attention", "Achtung"}, {"InternetLost.Transition.WatchAds", "Keine Verbindung"}};
    InternetConnection connection(reachability, dialogs,
                                  [&](std::string_view key) -> std::optional<std::string> {
                                      if (auto it = german.find(key); it != german.end()) return it->second;
                                      return std::nullopt;
                                  });
    connection.ShowLostInternetMessage(LostInternetMessage::watchAds, nullptr);
    connection.ShowLostInternetMessage(LostInternetMessage::transition, nullptr);

    ASSERT_EQ(presenter.Shown().size(), 2u);
    EXPECT_EQ(presenter.Shown()[0].title, "Achtung");
    EXPECT_EQ(presenter.Shown()[0].message, "Keine Verbindung");
    // A key the language lacks falls back to English.
    EXPECT_EQ(presenter.Shown()[1].message, InternetConnection::EnglishText("InternetLost.Transition"));
    for (const auto& shown : presenter.Shown()) {
        ASSERT_EQ(shown.buttons.size(), 1u);
        EXPECT_EQ(shown.buttons[0].label, "OK");
    }
}

TEST_F(InternetFixture, TheButtonAndTheCancelEachCloseTheDialogOnce) {
    InternetConnection connection(reachability, dialogs);
    connection.ShowLostInternetMessage(LostInternetMessage::transition, Note("close"));
    connection.ShowLostInternetMessage(LostInternetMessage::transition, Note("close"));
    EXPECT_TRUE(seen.empty()) << "the call returns before the user answers";

    // A dialog answers once, whichever way it is closed. Dialog 0 is pressed twice and dialog 1 is
    // cancelled and then pressed, so four inputs give two notes. Both say @2 because both dialogs
    // were already showing.
    presenter.Press(0, 0);
    presenter.Press(0, 0);
    presenter.Cancel(1);
    presenter.Press(1, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"close@2", "close@2"}));
}

struct EditorFixture : InternetFixture {
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("editor-net-" + std::to_string(::getpid()));
    // Held by pointer so that TearDown can close the store before its folder is removed.
    std::unique_ptr<engine::PreferenceStore> prefs;
    void SetUp() override {
        // Clears what an earlier run with the same process id may have left, so no old preference
        // is read.
        std::filesystem::remove_all(dir);
        prefs = std::make_unique<engine::PreferenceStore>(dir / "prefs.db");
    }
    void TearDown() override {
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(EditorFixture, TheCheckerPreferencePlaysAMissingConnection) {
    EditorInternetConnection connection(reachability, dialogs, *prefs);
    EXPECT_TRUE(connection.IsInternetExists());
    reachability.SetOverride(false);
    EXPECT_FALSE(connection.IsInternetExists());
    reachability.SetOverride(true);
    // Reachability still says online here, so the preference alone makes the connection count as
    // missing. With the preference unset, the two checks above follow reachability.
    prefs->SetInt(EditorInternetConnection::CheckerKey, 7);
    EXPECT_FALSE(connection.IsInternetExists());

    connection.CheckConnection(Note("success"), Note("fail"), LostInternetMessage::transition);
    EXPECT_EQ(seen, std::vector<std::string>{"fail@0"});
    ASSERT_EQ(presenter.Shown().size(), 1u);
    EXPECT_EQ(presenter.Last().buttons[0].label, "OK");
}

TEST_F(EditorFixture, OnlyTheButtonClosesItsDialog) {
    EditorInternetConnection connection(reachability, dialogs, *prefs);
    connection.ShowLostInternetMessage(LostInternetMessage::watchAds, Note("close"));
    // Here a cancel does not run the close action, whereas with InternetConnection it does.
    presenter.Cancel(0);
    EXPECT_TRUE(seen.empty());
    // The cancel answered the dialog, so its button is spent too.
    connection.ShowLostInternetMessage(LostInternetMessage::watchAds, Note("close"));
    // Index 1 is the second dialog, and two had been shown by now, hence "close@2".
    presenter.Press(1, 0);
    EXPECT_EQ(seen, std::vector<std::string>{"close@2"});
}

TEST(InternetConnectionInstallerTest, BindsTheConnectionOverTheBoundReachabilityAndDialogs) {
    // The instances are declared before the container that is bound to them, so they outlive it.
    engine::Reachability offline;
    offline.SetOverride(false);
    RecordingAlertDialogPresenter presenter;
    engine::Container container;
    container.Bind<IAlertDialogPresenter>().FromInstance(presenter);
    container.Bind<engine::Reachability>().FromInstance(offline);
    // The presenter and the reachability are bound first, then the installers run, and nothing is
    // resolved until the container has started.
    SystemDialogInstaller::Install(container);
    InternetConnectionInstaller<InternetConnection>::Install(container);
    container.Start();

    auto& connection = container.Resolve<IInternetConnection>();
    EXPECT_FALSE(connection.IsInternetExists());
    // Both actions may be null; the dialog is still shown.
    connection.CheckConnection(nullptr, nullptr, LostInternetMessage::transition);
    EXPECT_EQ(presenter.Shown().size(), 1u);
    container.Dispose();
}

} // namespace
