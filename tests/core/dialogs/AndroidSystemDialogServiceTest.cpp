/*
 * Drives the Android dialog service with a presenter that records requests instead of showing
 * them, and checks what reaches it and which actions run. A test builds a dialog whose actions
 * append to a list, shows it, then answers through the presenter and compares the list. Only the
 * first answer may count, and other platforms or a null presenter must show nothing. The last test
 * gets the service from a container instead of building it, to check the installer's bindings.
 */
#include "core/dialogs/AndroidSystemDialogService.h"
#include "core/dialogs/RecordingAlertDialogPresenter.h"
#include "core/install/SystemDialogInstaller.h"
#include "engine/Container.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace core;
using engine::RuntimePlatform;

namespace {

// The actions handed out by Note keep a pointer to this object, so it must stay in place and
// outlive any dialog that could still run them.
struct Answers {
    std::vector<std::string> seen;
    std::function<void()> Note(std::string what) {
        return [this, what] { seen.push_back(what); };
    }
};

// The third button has a null action, so pressing it adds nothing to the list, while a cancel adds
// "dismiss".
MobileSystemDialog ThreeAnswers(Answers& a) {
    return MobileSystemDialog("Dialog title", "Dialog body",
                              {{"Answer 1", a.Note("1")}, {"Answer 2", a.Note("2")}, {"Answer 3", nullptr}},
                              a.Note("dismiss"));
}

TEST(AndroidSystemDialogService, PresentsTitleBodyAndButtonsInOrderAndRunsTheChosenAction) {
    RecordingAlertDialogPresenter presenter;
    AndroidSystemDialogService service({RuntimePlatform::Android, false}, &presenter);
    Answers a;
    service.Show(ThreeAnswers(a));

    ASSERT_EQ(presenter.Shown().size(), 1u);
    const AlertDialogRequest& shown = presenter.Last();
    EXPECT_EQ(shown.title, "Dialog title");
    EXPECT_EQ(shown.message, "Dialog body");
    // The assertion ends the test here on a wrong count, so the indexing below stays in range.
    ASSERT_EQ(shown.buttons.size(), 3u);
    EXPECT_EQ(shown.buttons[0].label, "Answer 1");
    EXPECT_EQ(shown.buttons[1].label, "Answer 2");
    EXPECT_EQ(shown.buttons[2].label, "Answer 3");
    EXPECT_TRUE(a.seen.empty()) << "nothing runs before the user answers";
    // The first index picks the dialog, the second its button: (0, 1) is "Answer 2", whose action
    // records "2".
    presenter.Press(0, 1);
    EXPECT_EQ(a.seen, std::vector<std::string>{"2"});
}

struct AnswerCase {
    const char* name;
    std::vector<int> answers; // button index, or -1 for a cancel
    std::vector<std::string> expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnswerCase; failures then print the case name.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstAnswerWins : public ::testing::TestWithParam<AnswerCase> {};

// The expected list shows which answer won. With {1, -1} the press records "2", and a cancel that
// still counted would add "dismiss".
TEST_P(FirstAnswerWins, LaterAnswersDoNothing) {
    RecordingAlertDialogPresenter presenter;
    AndroidSystemDialogService service({RuntimePlatform::Android, true}, &presenter);
    Answers a;
    service.Show(ThreeAnswers(a));
    for (int answer : GetParam().answers) {
        // The sign is tested before the cast, because -1 as std::size_t would be a huge button
        // index.
        if (answer < 0)
            presenter.Cancel(0);
        else
            presenter.Press(0, static_cast<std::size_t>(answer));
    }
    EXPECT_EQ(a.seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstAnswerWins,
                         ::testing::Values(AnswerCase{"SameButtonTwice", {0, 0}, {"1"}},
                                           AnswerCase{"ButtonThenCancel", {1, -1}, {"2"}},
                                           AnswerCase{"CancelThenButton", {-1, 0}, {"dismiss"}},
                                           // A button without an action still answers the dialog.
                                           AnswerCase{"EmptyActionThenButton", {2, 0}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

class OtherPlatforms : public ::testing::TestWithParam<RuntimePlatform> {};

TEST_P(OtherPlatforms, ShowNothing) {
    RecordingAlertDialogPresenter presenter;
    AndroidSystemDialogService service({GetParam(), true}, &presenter);
    Answers a;
    service.Show(ThreeAnswers(a));
    EXPECT_TRUE(presenter.Shown().empty());
}

// The names returned here become part of the test names, which GoogleTest requires to be unique.
INSTANTIATE_TEST_SUITE_P(Platforms, OtherPlatforms,
                         ::testing::Values(RuntimePlatform::IPhonePlayer, RuntimePlatform::Editor,
                                           RuntimePlatform::Linux),
                         [](const auto& info) {
                             switch (info.param) {
                             case RuntimePlatform::IPhonePlayer:
                                 return std::string("IPhonePlayer");
                             case RuntimePlatform::Editor:
                                 return std::string("Editor");
                             // Linux falls under the default, so a platform added to the values
                             // needs a case of its own or it would repeat the name "Linux".
                             default:
                                 return std::string("Linux");
                             }
                         });

// With no presenter the title goes to the log and no action runs, not even the dismissal.
TEST(AndroidSystemDialogService, WithoutAPresenterTheDialogIsOnlyLogged) {
    testsupport::LogCapture log;
    AndroidSystemDialogService service({RuntimePlatform::Android, false}, nullptr);
    Answers a;
    service.Show(ThreeAnswers(a));
    EXPECT_TRUE(log.Contains("Dialog title"));
    EXPECT_TRUE(a.seen.empty());
}

TEST(SystemDialogInstallerTest, TheBoundServicePresentsThroughTheBoundPresenter) {
    // Declared before the container, so it is destroyed after it and the bound instance stays
    // valid throughout.
    RecordingAlertDialogPresenter presenter;
    engine::Container container;
    container.Bind<IAlertDialogPresenter>().FromInstance(presenter);
    SystemDialogInstaller::Install(container);
    container.Start();

    auto& service = container.Resolve<ISystemDialogService>();
    // Equal addresses show that both resolves give one shared service.
    EXPECT_EQ(&service, &container.Resolve<ISystemDialogService>());
    service.Show(MobileSystemDialog("t", "b", {{"OK", nullptr}}, nullptr));
    EXPECT_EQ(presenter.Shown().size(), 1u);
    container.Dispose();
}

} // namespace
