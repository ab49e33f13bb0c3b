/*
 * Checks the two parental gates, one asking for a sum and one for three digits in order, first on
 * their own and then the sum gate inside the app's popups. Callers hand ControlTransition an
 * action; the gate keeps it, asks a question and runs the action only once the right number is
 * picked. A wrong pick reports false and draws a new question, so tests must read the current
 * answer again after each miss. Random draws are seeded for each test, which makes the order of
 * questions repeatable.
 */
#include "../popups/PopupHarness.h"

#include "core/parental/MathParentalControl.h"
#include "core/parental/NumericParentalControl.h"
#include "core/parental/NumericParentalControlButton.h"
#include "core/parental/ParentalControlInstaller.h"
#include "core/parental/ParentalControlTransitionButton.h"
#include "core/popups/PopupsConfigLoader.h"
#include "core/utils/Random.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <set>

using core::MathParentalControl;
using core::ParentalControlShowMode;
using core::PopupId;
using popuptest::PopupHarness;

namespace {

// The reset keeps the fixed seed from carrying over into tests that run later in the same process.
// Both aliases below share this fixture and only give the suites separate names.
struct Seeded : ::testing::Test {
    void SetUp() override { core::utils::Random::Seed(20261226); }
    void TearDown() override { core::utils::Random::Reset(); }
};

using MathGate = Seeded;
using NumericGate = Seeded;

} // namespace

TEST_F(MathGate, QuestionsAreSumsOfSingleDigitsWithDistinctAnswersBelowTen) {
    std::set<int> answers;
    for (const auto& q : MathParentalControl::Questions) {
        EXPECT_GE(q.left, 0);
        EXPECT_LE(q.left, 9);
        EXPECT_GE(q.right, 0);
        EXPECT_LE(q.right, 9);
        // One tapped digit has to be able to answer the question, so a sum such as 5 + 5 would be
        // impossible to solve.
        EXPECT_LE(q.Answer(), 9) << q.Text();
        // insert reports false for a number already in the set. With distinct answers, the digit
        // that solves one question is wrong for the others.
        EXPECT_TRUE(answers.insert(q.Answer()).second) << q.Text();
        EXPECT_EQ(q.Text(), std::to_string(q.left) + " + " + std::to_string(q.right));
    }
}

TEST_F(MathGate, RightAnswerReportsTrueAndAWrongOneNeverRepeatsTheQuestion) {
    MathParentalControl gate;
    std::vector<bool> results;
    auto sub = gate.OnParentalControlResult().Subscribe([&](bool r) { results.push_back(r); });
    EXPECT_EQ(gate.Question(), "");
    gate.PrepareToControl();
    for (int round = 0; round < 200; ++round) {
        const auto before = *gate.CurrentQuestion();
        const int answer = MathParentalControl::Questions[before].Answer();
        // Produces a wrong number that is still one digit: 4 becomes 5, and 9 becomes 1 instead of
        // 10.
        gate.PickNumber(answer == 9 ? 1 : answer + 1);
        ASSERT_EQ(results.back(), false);
        EXPECT_NE(*gate.CurrentQuestion(), before) << "round " << round;
    }
    const auto current = *gate.CurrentQuestion();
    gate.PickNumber(MathParentalControl::Questions[current].Answer());
    EXPECT_EQ(results.back(), true);
    // One result for each pick: 200 wrong ones and the right one at the end.
    EXPECT_EQ(results.size(), 201u);
}

TEST_F(MathGate, TheTransitionWaitsForTheQuestionAndAnEmptyOneIsNeverStored) {
    MathParentalControl gate;
    int ran = 0;
    gate.ControlTransition(nullptr, ParentalControlShowMode::Krt);
    EXPECT_FALSE(gate.Transition());
    EXPECT_FALSE(gate.CurrentQuestion().has_value()); // nothing asked for nothing
    gate.ControlTransition([&] { ++ran; }, ParentalControlShowMode::Krt);
    EXPECT_EQ(ran, 0); // no way to show the question bound: the link stays closed
    ASSERT_TRUE(gate.CurrentQuestion().has_value());
    // The first run uses the stored action up, so the second finds nothing and the count stays at
    // one.
    gate.RunTransition();
    gate.RunTransition();
    EXPECT_EQ(ran, 1);
}

TEST_F(NumericGate, ThreeDistinctDigitsInOrderOpenAndAWrongThirdDrawsAFreshSequence) {
    core::NumericParentalControl gate;
    std::vector<bool> results;
    auto sub = gate.OnParentalControlResult().Subscribe([&](bool r) { results.push_back(r); });
    gate.PrepareToControl();
    for (int round = 0; round < 50; ++round) {
        // Taken as a copy, because the wrong third pick below replaces the gate's own sequence.
        const auto seq = gate.OriginalSequence();
        ASSERT_EQ(seq.size(), 3u);
        EXPECT_EQ(std::set<int>(seq.begin(), seq.end()).size(), 3u);
        for (int d : seq) {
            EXPECT_GE(d, 0);
            EXPECT_LE(d, 9);
        }
        gate.PickNumber(seq[0]);
        gate.PickNumber(seq[1]);
        EXPECT_TRUE(results.empty());
        // Picks a digit that is neither the right third one nor the first. For 4, 7, 3 the next
        // digit is 4, equal to the first, so 5 is used; for 1, 2, 9 it wraps round to 0.
        gate.PickNumber((seq[2] + 1) % 10 == seq[0] ? (seq[2] + 2) % 10 : (seq[2] + 1) % 10);
        ASSERT_EQ(results, std::vector<bool>{false});
        EXPECT_TRUE(gate.UserSequence().empty());
        results.clear();
    }
    const auto seq = gate.OriginalSequence();
    for (int d : seq)
        gate.PickNumber(d);
    EXPECT_EQ(results, std::vector<bool>{true});
    // Without a text table the digits name themselves.
    EXPECT_EQ(gate.Question(),
              std::to_string(seq[0]) + ", " + std::to_string(seq[1]) + ", " + std::to_string(seq[2]));
}

namespace {

// The app's gate over the shipped popups: questions asked in the parents' window, answered with taps.
class GatePopup : public Seeded {
public:
    popuptest::PackedResources packed;
    std::unique_ptr<PopupHarness> rig;
    MathParentalControl* gate = nullptr;

    // Seeding comes before the harness is built, so draws made while it starts up are repeatable
    // too.
    void SetUp() override {
        Seeded::SetUp();
        PopupHarness::Options options;
        options.table = core::PopupsConfigLoader::LoadConfig();
        options.text = true;
        options.appBindings = [](engine::Container& app) {
            core::ParentalControlInstaller<MathParentalControl>::Install(app);
        };
        rig = std::make_unique<PopupHarness>(options);
        gate = &rig->app->Resolve<MathParentalControl>();
        // Interface and concrete type must resolve to one object; otherwise the tests would
        // question a different gate from the one behind the window.
        ASSERT_EQ(&rig->app->Resolve<core::IParentalControl>(), gate);
    }
    void TearDown() override {
        // The harness goes first, so popups being torn down still run under the seed. The gate
        // pointer is not usable after this.
        rig.reset();
        Seeded::TearDown();
    }
    PopupHarness& h() { return *rig; }

    // Throws when no popup is open, as there is then no object to return a reference to; gtest
    // reports the exception as a failure.
    engine::GameObject& Digit(int n) {
        if (!h().Top()) throw std::runtime_error("no popup shown");
        engine::Transform* found = h().Top()->Owner().FindChild("Window/Digit" + std::to_string(n));
        EXPECT_NE(found, nullptr) << n;
        return found->Owner();
    }
    // Finds the sum by the " + " that a question's text contains, and returns an empty string if
    // no popup or no such label is there.
    std::string ShownSum() {
        if (!h().Top()) return "";
        for (engine::Label* label : h().Top()->Owner().GetComponentsInChildren<engine::Label>())
            if (label->Text().find(" + ") != std::string::npos) return label->Text();
        return "";
    }
    // Needs a question to have been asked, since the optional is read unchecked. The answer comes
    // from the gate, so the label has to be compared separately with ShownSum.
    int RightAnswer() const { return MathParentalControl::Questions[*gate->CurrentQuestion()].Answer(); }
};

} // namespace

TEST_F(GatePopup, TheLinkOpensOnlyAfterTheRightDigitIsTapped) {
    int opened = 0;
    gate->ControlTransition([&] { ++opened; }, core::ParentalControlSettings::AppParentalControlShowMode);
    h().Settle();
    ASSERT_EQ(h().manager->LastPopupId(), PopupId::PopupParentControlAge);
    EXPECT_EQ(ShownSum(), gate->Question());

    const std::string first = gate->Question();
    const int wrong = RightAnswer() == 9 ? 1 : RightAnswer() + 1;
    h().Tap(Digit(wrong));
    // A couple of frames are enough for the tap to be handled, and the window is expected to stay
    // open, now with another sum.
    h().Frames(2);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(h().manager->LastPopupId(), PopupId::PopupParentControlAge);
    EXPECT_NE(gate->Question(), first);
    EXPECT_EQ(ShownSum(), gate->Question());

    // RightAnswer is worked out anew here because the wrong tap changed the question.
    h().Tap(Digit(RightAnswer()));
    h().Settle();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
}

TEST_F(GatePopup, ASecondRequestWhileAskingUsesTheSameWindowAndRunsOnlyTheNewest) {
    std::vector<std::string> opened;
    gate->ControlTransition([&] { opened.push_back("store"); }, ParentalControlShowMode::Popup);
    h().Settle();
    // Arrives while the first question is still open: the mail action replaces the store one, and
    // the stack stays at a single window.
    gate->ControlTransition([&] { opened.push_back("mail"); }, ParentalControlShowMode::Krt);
    h().Settle();
    EXPECT_EQ(h().manager->StackSize(), 1);
    EXPECT_EQ(ShownSum(), gate->Question()); // the label follows the new question
    h().Tap(Digit(RightAnswer()));
    h().Settle();
    EXPECT_EQ(opened, std::vector<std::string>{"mail"});
}

TEST_F(GatePopup, ClosingTheWindowLeavesTheLinkClosed) {
    int opened = 0;
    gate->ControlTransition([&] { ++opened; }, ParentalControlShowMode::Krt);
    h().Settle();
    // Closing without an answer counts as a refusal, so the waiting action must not run.
    h().manager->ClosePopup();
    h().Settle();
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
    EXPECT_EQ(opened, 0);
}
