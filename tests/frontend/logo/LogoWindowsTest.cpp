/*
 * Checks the windows that come before the main menu: first the chain that shows them one after
 * another, then the partner logo, the terms and the two ways of asking for an age, each alone.
 * LogoRig gives them one world, one preference file and one age store, and a level changer that
 * only notes what it is asked to load. A window ends by a call, a timer or its accept button, and
 * that end moves the chain on. TextAgeRig adds a text field fed from the keyboard, whose text
 * arrives only when the text input is ticked.
 */
#include "core/content/IContentService.h"
#include "core/scenes/LevelChanger.h"
#include "core/scenes/LoadscreenManager.h"
#include "core/sprites/UniversalSprite.h"
#include "core/textinput/MobileTextInput.h"
#include "core/textinput/RichTextAgeInput.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/device/TextInput.h"
#include "engine/storage/PreferenceStore.h"
#include "frontend/logo/AgeText.h"
#include "frontend/logo/ButtonAcceptAge.h"
#include "frontend/logo/COPPA.h"
#include "frontend/logo/LogoCompleteLoader.h"
#include "frontend/logo/LogoController.h"
#include "frontend/logo/TamberlitLogoWindow.h"
#include "frontend/logo/WindowVerifyAge.h"
#include "frontend/logo/WindowsTermsOfUse.h"
#include "frontend/logo/age/AgeAcceptButton.h"
#include "frontend/logo/age/AgeInputView.h"
#include "frontend/logo/age/WindowVerifyAge.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace frontend;
using namespace frontend::logo;

struct FixedContent : core::IContentService {
    // A test may change this after the windows have been given the service, because they ask for
    // the build type again when they need it.
    core::BuildType type = core::BuildType::Freemium;
    core::BuildType BuildType() const override { return type; }
    bool AdsEnabled() const override { return true; }
};

class RecordingLevelChanger : public core::LevelChanger {
public:
    explicit RecordingLevelChanger(engine::World& w) : LevelChanger(w, nullptr) {}
    std::vector<std::pair<core::LevelId, bool>> loads;
    // Replaces the real load, so the test's world stays as it is and each request can be counted.
    void StartLoadLevel(core::LevelId level, bool withLoadScreen) override {
        loads.emplace_back(level, withLoadScreen);
    }
};

// A window that logs its show and hide and ends when told.
class ProbeWindow : public AbstractLogoWindow {
public:
    // Keeps a reference to the log, which therefore has to outlive the window; the fixture
    // declares it above its world.
    ProbeWindow(std::vector<std::string>& log, std::string name, bool need)
        : _log(log), _name(std::move(name)), _need(need) {}
    // Does not change once the window has been shown, so a need that never goes away must not
    // bring a window back.
    bool NeedToShow() const override { return _need; }
    void Show() override { _log.push_back(_name + ".show"); }
    void Hide() override { _log.push_back(_name + ".hide"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
    bool _need;
};

struct LogoRig : ::testing::Test {
    // First, so that it outlives the store whose file lies in it.
    storagetest::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> store =
        std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
    std::vector<std::string> log;
    FixedContent content;
    // The members below are built from those above them: the text input takes the keyboard, the
    // level changer the world and the age store the preferences. Their order matters.
    engine::TextInput keyboard;
    core::MobileTextInput textInput{&keyboard};
    engine::World world;
    RecordingLevelChanger levelChanger{world};
    COPPA coppa{*store};

    void Frames(int n) {
        // One frame is a sixtieth of a second, so the timed tests below can count in frames.
        for (int i = 0; i < n; ++i)
            engine::RunFrame(world, 1.0 / 60, {});
    }
    engine::GameObject& Object(const char* name) { return world.CreateObject(name); }
};

TEST_F(LogoRig, ChainShowsEachNeededWindowOnceInOrderThenLoadsTheMenu) {
    auto& root = Object("logo");
    auto& controller = root.AddComponent<LogoController>();
    auto& a = root.AddComponent<ProbeWindow>(log, "a", true);
    auto& skipped = root.AddComponent<ProbeWindow>(log, "skipped", false);
    auto& b = root.AddComponent<ProbeWindow>(log, "b", true);
    for (AbstractLogoWindow* w :
         {static_cast<AbstractLogoWindow*>(&a), static_cast<AbstractLogoWindow*>(&skipped),
          static_cast<AbstractLogoWindow*>(&b)})
        controller.AddWindow(*w);
    root.AddComponent<LogoCompleteLoader>(levelChanger, controller);
    // Nothing is shown until a frame has run: the chain starts with the first one.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.show"}));
    // Ending a hides it and shows b within the same call, passing over the window that has no need
    // to show.
    a.End();
    a.End(); // a window ending twice is not shown again and moves nothing on
    EXPECT_TRUE(a.WasShowed());
    EXPECT_EQ(controller.CurrentWindow(), &b);
    EXPECT_TRUE(levelChanger.loads.empty());
    b.End();
    // The second a.hide comes from ending a twice: the window hides itself again, but b stays
    // current and is not shown a second time.
    EXPECT_EQ(log, (std::vector<std::string>{"a.show", "a.hide", "b.show", "a.hide", "b.hide"}));
    ASSERT_EQ(levelChanger.loads.size(), 1u);
    // The second value asks for the load screen.
    EXPECT_EQ(levelChanger.loads[0], std::make_pair(core::LevelId::MainMenu, true));
    controller.ShowNextWindow(); // nothing left: the loader has let go, so the menu loads once
    EXPECT_EQ(levelChanger.loads.size(), 1u);
}

TEST_F(LogoRig, NoWindowToShowLoadsTheMenuAtOnce) {
    auto& root = Object("logo");
    auto& controller = root.AddComponent<LogoController>();
    controller.AddWindow(root.AddComponent<ProbeWindow>(log, "none", false));
    root.AddComponent<LogoCompleteLoader>(levelChanger, controller);
    // With nothing to show, the first frame goes straight to the load.
    Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(levelChanger.loads.size(), 1u);
}

TEST_F(LogoRig, PartnerLogoEndsAfterFiveSeconds) {
    auto& holder = Object("partner");
    auto& window = holder.AddComponent<TamberlitLogoWindow>();
    auto& shown = world.CreateObject("window", &holder.GetTransform());
    auto& camera = world.CreateObject("camera");
    shown.SetActive(false);
    camera.SetActive(false);
    // Both objects were switched off by hand above, so the checks after Show prove that the window
    // itself turns them on.
    window.Setup(&shown, &camera);
    int ends = 0;
    auto sub = window.OnEnd.Subscribe([&] { ++ends; });
    window.Show();
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_TRUE(camera.ActiveSelf());
    // 299 frames are about 4.98 s and two more make 5.02 s. Frame 300 is stepped over because
    // adding up sixtieths may land just below or just above five seconds.
    Frames(299);
    EXPECT_EQ(ends, 0);
    Frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_FALSE(camera.ActiveSelf());
}

TEST_F(LogoRig, AgeStoreTellsNoAgeFromAStoredZero) {
    int updates = 0;
    auto sub = coppa.OnAgeUpdate.Subscribe([&] { ++updates; });
    EXPECT_FALSE(coppa.AgeExists());
    EXPECT_EQ(coppa.UserAge(), 0);
    // Zero is a real answer. UserAge returns 0 before and after, so AgeExists is the only way to
    // tell a stored zero from no age.
    coppa.SetAge(0);
    EXPECT_TRUE(coppa.AgeExists());
    EXPECT_EQ(coppa.UserAge(), 0);
    coppa.SetAge(0);
    EXPECT_EQ(updates, 2) << "raised every time, the same age too";
    // Twelve is the last age that counts as under age and thirteen the first that does not. The
    // loop ends on 14, which is the value looked for after the restart.
    for (int age = 0; age <= 14; ++age) {
        coppa.SetAge(age);
        EXPECT_EQ(coppa.IsUnderAge(), age <= 12) << age;
    }
    // Kept across a restart of the store.
    store->Flush();
    store.reset();
    store = std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
    // Uses a COPPA of its own on the reopened store, because the fixture's one was built on the
    // store that has gone.
    EXPECT_EQ(COPPA(*store).UserAge(), 14);
}

TEST_F(LogoRig, TermsShowUntilAcceptedAndTheStoredFlagMeansStillToShow) {
    auto& holder = Object("terms");
    auto& terms = holder.AddComponent<WindowsTermsOfUse>(*store);
    terms.SetContentService(&content);
    auto& shown = world.CreateObject("window", &holder.GetTransform());
    // Handing over the window also hides it, as the next check shows, so the terms are not seen
    // before Show.
    terms.SetWindow(&shown);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(terms.NeedToShow());
    terms.Show();
    EXPECT_TRUE(shown.ActiveSelf());
    terms.End();
    EXPECT_FALSE(terms.NeedToShow());
    EXPECT_TRUE(store->HasKey("TERMSOFUSE_ANSWERED"));
    // The flag reads the other way round from its name: 0 means answered. The default of 1 makes a
    // missing key fail this check instead of passing as accepted.
    EXPECT_EQ(store->GetInt("TERMSOFUSE_ANSWERED", 1), 0);

    // Makes the terms unanswered again, so the result below can come only from the build type.
    store->DeleteAll();
    content.type = core::BuildType::Premium;
    EXPECT_FALSE(terms.NeedToShow()) << "a build with everything open asks nothing";
}

// The text-field window, fed text as the keyboard would (a plain field, so letters reach the window).
struct TextAgeRig : LogoRig {
    // These point at objects owned by the world and are null until Build has run.
    engine::GameObject* shown = nullptr;
    core::RichTextInput* field = nullptr;
    ButtonAcceptAge* accept = nullptr;
    WindowVerifyAge* window = nullptr;

    // The field type is a parameter so that one test can use the plain field and another the one
    // made for ages. The button and the window refer to each other, so both are created before
    // either is set up.
    template <class Field = core::RichTextInput> void Build() {
        auto& holder = Object("age");
        window = &holder.AddComponent<WindowVerifyAge>(&textInput, coppa);
        window->SetContentService(&content);
        shown = &world.CreateObject("window", &holder.GetTransform());
        auto& fieldObject = world.CreateObject("field", &shown->GetTransform());
        field = &fieldObject.AddComponent<Field>();
        field->SetTextInput(&textInput);
        accept = &world.CreateObject("accept", &shown->GetTransform()).AddComponent<ButtonAcceptAge>();
        accept->Setup(window, nullptr);
        // This also hides the window and switches accept off; the first test relies on both before
        // it calls Show.
        window->Setup(shown, field, accept);
    }
};

TEST_F(TextAgeRig, TypedTextIsAnAgeOnlyWhenTheWholeTextIsADecimalNumber) {
    Build();
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_FALSE(accept->State());
    ASSERT_TRUE(window->NeedToShow());
    window->Show();
    EXPECT_TRUE(field->Activated());
    EXPECT_TRUE(keyboard.Visible());
    // An empty second column means the text was refused, and then the field and the keyboard are
    // both cleared. 2147483647 is the largest int and is taken, one more overflows and is refused.
    // Signs, spaces, letters and digits of other scripts are refused as well, while leading zeros
    // are dropped.
    const struct {
        const char* typed;
        const char* shown;
        int age;
    } Cases[] = {{"7", "7", 7},         {"007", "7", 7},        {"12", "12", 12},
                 {"0", "0", 0},         {"7abc", "", 0},        {"+7", "", 0},
                 {"-1", "", 0},         {" 7", "", 0},          {"7 ", "", 0},
                 {"", "", 0},           {"99999999999", "", 0}, {"2147483647", "2147483647", INT_MAX},
                 {"2147483648", "", 0}, {"٣", "", 0},           {"0x7", "", 0}};
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.typed);
        keyboard.SetText(c.typed);
        // Carries the keyboard's text to the field. Without the tick the field would still hold
        // the previous case.
        textInput.Tick();
        EXPECT_EQ(field->Text(), c.shown);
        EXPECT_EQ(keyboard.Text(), c.shown) << "the keyboard shows what the field shows";
        EXPECT_EQ(window->AgeValue(), c.age);
        // The age is 0 both for a typed 0 and for refused text, so the state of the button is what
        // tells them apart.
        EXPECT_EQ(accept->State(), std::string(c.shown) != "");
    }
    EXPECT_EQ(AgeText::Parse("42"), 42);
    // Parse reports refused text as no value, where the window's AgeValue gives 0.
    EXPECT_EQ(AgeText::Parse("4 2"), std::nullopt);
}

TEST_F(TextAgeRig, AcceptStoresTheAgeClosesTheKeyboardAndEndsTheWindow) {
    Build<core::RichTextAgeInput>();
    window->Show();
    keyboard.SetText("007");
    textInput.Tick();
    EXPECT_EQ(field->Text(), "7");
    int ends = 0;
    auto sub = window->OnEnd.Subscribe([&] { ++ends; });
    // Everything checked below happens inside the click, with no frame run in between.
    accept->SimulateClick();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(keyboard.Visible());
    EXPECT_FALSE(field->Activated());
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_EQ(coppa.UserAge(), 7);
    // The stored age removes the need, so the window is not shown on a later start.
    EXPECT_FALSE(window->NeedToShow());
}

TEST_F(LogoRig, NumberPadGivesTwoDigitsWithoutALeadingZeroAndAcceptsZero) {
    auto& holder = Object("pad");
    auto& window = holder.AddComponent<age::WindowVerifyAge>(coppa);
    window.SetContentService(&content);
    auto& shown = world.CreateObject("window", &holder.GetTransform());
    auto& view = shown.AddComponent<age::AgeInputView>();
    auto& acceptObject = world.CreateObject("accept", &shown.GetTransform());
    auto& on = world.CreateObject("on", &acceptObject.GetTransform());
    auto& off = world.CreateObject("off", &acceptObject.GetTransform());
    auto& accept = acceptObject.AddComponent<age::AgeAcceptButton>();
    // The two objects are the button's looks, first for on and then for off; exactly one of them
    // is meant to be seen.
    accept.Setup(&window, {&on, &off});
    accept.SetState(false);
    window.Setup(&shown, &view, &accept);
    ASSERT_TRUE(window.NeedToShow());
    window.Show();
    EXPECT_FALSE(on.ActiveSelf());
    view.PickNumber(0);
    EXPECT_EQ(view.Text(), "0");
    // A lone zero is a complete answer, so it already switches accept on.
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    // The 7 takes the place of the zero instead of following it, so the text is not "07" and there
    // is still room for a second digit.
    view.PickNumber(7);
    EXPECT_EQ(view.Text(), "7");
    view.PickNumber(1);
    view.PickNumber(2);
    EXPECT_EQ(view.Text(), "71") << "a third digit is ignored";
    EXPECT_EQ(view.Value(), 71);
    view.Reset();
    EXPECT_TRUE(view.IsEmpty());
    // Emptying the pad reaches the button as well, so no age can be accepted after a reset.
    EXPECT_FALSE(on.ActiveSelf());
    view.PickNumber(0);
    accept.SimulateClick();
    // The stored age is 0, the same as with nothing stored, so this check is the one that proves
    // the click saved it.
    EXPECT_TRUE(coppa.AgeExists());
    EXPECT_EQ(coppa.UserAge(), 0);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(window.WasShowed());
}

} // namespace
