#include "app/level/LevelRig.h"

#include "core/localization/ILocalizationController.h"
#include "core/parental/IParentalControl.h"
#include "core/parental/MathParentalControl.h"
#include "core/popups/AbstractPopupScreen.h"
#include "core/popups/PopupCamera.h"
#include "core/popups/PopupManager.h"
#include "core/textinput/RichTextInput.h"
#include "engine/Engine.h"
#include "engine/InputScript.h"
#include "engine/device/DeviceServices.h"
#include "engine/text/Label.h"
#include "engine/ui/AlertDialog.h"
#include "frontend/rate/PopupRate.h"
#include "support/FingerEvents.h"

#include "BuildPaths.h"
#include <string>

using namespace leveltest;

namespace {

class NoteRig {
public:
    explicit NoteRig(fs::path shots = {}) : rig(1280, 720, std::move(shots)) {}

    core::PopupManager& Popups() {
        return rig.World().ActiveScene().GetContainer()->Resolve<core::PopupManager>();
    }
    core::AbstractPopupScreen* Top() {
        core::PopupManager& p = Popups();
        return p.IsAnyPopupsOpened() ? p.PopupAt(p.StackSize() - 1) : nullptr;
    }
    bool Settled(core::PopupId id) {
        core::PopupManager& p = Popups();
        return p.IsAnyPopupsOpened() && !p.IsAnimating() && p.LastPopupId() == id && Top()->IsShown();
    }
    bool AtMenu() {
        return rig.RunUntil(
            [&] {
                return rig.SceneName() == "MainMenu" &&
                       !rig.Container().Resolve<core::LevelChanger>().IsLoadingStarted();
            },
            900);
    }
    // A finger on a part of the top popup, seen through the popups' camera.
    bool Tap(const std::string& path) {
        core::AbstractPopupScreen* top = Top();
        engine::Transform* part = top ? top->Owner().FindChild(path) : nullptr;
        if (!part) return false;
        engine::Camera& camera = *Popups().GetPopupCamera().GetCamera();
        const engine::Vec2 at = part->Position().XY();
        auto& input = rig.Game().GetEngine().Input();
        testsupport::SendFinger(input, rig.World(), camera, SDL_FINGERDOWN, at);
        rig.Frames(2);
        testsupport::SendFinger(input, rig.World(), camera, SDL_FINGERUP, at);
        rig.Frames(2);
        return true;
    }
    // Lines of an input script, played at once.
    void Script(const std::string& text) {
        const engine::InputScript script = engine::InputScript::Parse(text);
        ASSERT_TRUE(script.errors.empty()) << script.errors.front();
        for (const auto& command : script.commands) {
            rig.Game().GetEngine().Perform(command);
            rig.Frames(1);
        }
    }
    // The parents' question answered with the right digit, as a parent taps it.
    bool AnswerGate() {
        if (!rig.RunUntil([&] { return Settled(core::PopupId::PopupParentControlAge); }, 240)) return false;
        auto* gate =
            dynamic_cast<core::MathParentalControl*>(&rig.Container().Resolve<core::IParentalControl>());
        if (!gate || !gate->CurrentQuestion()) return false;
        const int answer = core::MathParentalControl::Questions[*gate->CurrentQuestion()].Answer();
        return Tap("Window/Digit" + std::to_string(answer));
    }
    const std::vector<std::string>& Links() {
        return rig.Container().Resolve<engine::DeviceServices>().Urls().Recorded();
    }

    LevelRig rig;
};

} // namespace

// A parent taps the sad face, taps the note, types on the keyboard, sends, answers the real question of the
// parents' gate with a tap: the mail carries what was typed. In English and in Arabic, each with a shot of
// the note page as typed.
TEST(RateNote, WhatIsTypedInTheNoteGoesIntoTheMail) {
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "rate-note";
    fs::create_directories(shots);
    struct Case {
        std::string language;
        std::string typed;  // as the script's type command writes it
        std::string mailed; // as it comes out in the mail link
    };
    const Case cases[] = {
        {"en", "More\\strains,\\splease!", "More%20trains%2C%20please%21"},
        {"ar", "\u0642\u0637\u0627\u0631\\s\u062c\u0645\u064a\u0644", "%D9%82%D8%B7%D8%A7%D8%B1%20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        NoteRig note(shots);
        ASSERT_TRUE(note.rig.Started());
        ASSERT_TRUE(note.AtMenu());
        note.rig.Container().Resolve<core::ILocalizationController>().LocalizationChange(c.language, true);
        note.rig.Frames(2);
        note.Popups().ShowPopup(core::PopupId::Rate);
        ASSERT_TRUE(note.rig.RunUntil([&] { return note.Settled(core::PopupId::Rate); }, 240));
        ASSERT_TRUE(note.Tap("Window/RatePage/SmileSad"));
        note.rig.Frames(30);
        ASSERT_TRUE(note.Tap("Window/FeedbackPage/NoteField"));
        note.Script("0 type " + c.typed);
        note.rig.Frames(10);
        auto* rate = dynamic_cast<frontend::PopupRate*>(note.Top());
        ASSERT_NE(rate, nullptr);
        auto* field = rate->Owner()
                          .FindChild("Window/FeedbackPage/NoteField")
                          ->Owner()
                          .GetComponent<core::RichTextInput>();
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->InputField(), nullptr);
        EXPECT_FALSE(field->InputField()->Text().empty()); // shown as typed
        note.rig.Game().GetEngine().RequestScreenshot("rate-note-" + c.language);
        note.rig.Frames(1);
        EXPECT_TRUE(fs::exists(shots / ("rate-note-" + c.language + ".png")));
        // Escape closes the keyboard only.
        note.Script("0 key escape");
        note.rig.Frames(5);
        ASSERT_EQ(note.Popups().LastPopupId(), core::PopupId::Rate);
        EXPECT_FALSE(note.rig.Game().GetEngine().Dialogs().IsShowing());

        ASSERT_TRUE(note.Tap("Window/FeedbackPage/SendButton"));
        ASSERT_TRUE(note.AnswerGate());
        ASSERT_TRUE(note.rig.RunUntil([&] { return !note.Links().empty(); }, 240));
        EXPECT_TRUE(note.Links().back().starts_with("mailto:")) << note.Links().back();
        EXPECT_NE(note.Links().back().find(c.mailed), std::string::npos) << note.Links().back();
    }
}
