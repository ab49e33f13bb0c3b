/*
 * Plays the developer panel in the real game: each button of the popup and scene modules is
 * clicked, and the test requires that the panel closes, that a scene button leads to its scene,
 * and that no error line is logged. A fixture starts the game with the first-start questions
 * already answered, waits for the main menu and collects error lines through its own log sink. The
 * last test restarts the logo scene and waits for the age question to come back.
 */
#include "app/Game.h"
#include "core/popups/PopupManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "frontend/debug/AbstractDebugButton.h"
#include "frontend/debug/DebugPanel.h"
#include "frontend/debug/SettingsDebugModule.h"
#include "frontend/debug/CustomExampleModule.h"
#include "frontend/debug/PopupsDebugModule.h"
#include "frontend/debug/ScenesDebugModule.h"
#include "frontend/logo/LogoController.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "frontend/logo/WindowVerifyAge.h"
#include "support/FirstStartAnswers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The real game, past its first start, with every error line it logs kept.
struct PanelPlay : ::testing::Test {
    fs::path data = fs::temp_directory_path() / ("murrel-debugpanel-" + std::to_string(::getpid()));
    std::unique_ptr<app::Game> game;
    // Filled by the log sink as "tag: message"; the tests clear it after each button so that one
    // failure is not blamed on the next.
    std::vector<std::string> errors;
    // The sink that was active before, which must be put back because the replacement captures
    // this fixture.
    engine::LogSink previous;

    void SetUp() override {
        fs::remove_all(data);
        // Has to come after the old folder is cleared and before the game is created on it.
        testsupport::AnswerFirstStart(data);
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = data;
        o.screenshotDelayFrames = 1 << 30;
        o.drawOnlyScreenshots = true;
        game = std::make_unique<app::Game>(o);
        ASSERT_TRUE(game->Start());
        // Installed after the start, so lines logged while starting are not collected.
        previous = engine::SetLogSink([this](engine::LogLevel level, std::string_view tag, std::string_view message) {
            if (level == engine::LogLevel::Error) errors.push_back(std::string(tag) + ": " + std::string(message));
        });
        ASSERT_TRUE(RunUntil([this] { return Scene() == "MainMenu"; }, 1200));
        RunUntil([] { return false; }, 30); // the scene switcher hears of the load a frame later
    }
    void TearDown() override {
        // Done before the game is destroyed, so lines logged during its shutdown go to the former
        // sink.
        engine::SetLogSink(previous);
        game.reset();
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    std::string Scene() { return game->GetWorld().ActiveScene().Name(); }
    // Asks before each frame and once more after the last, so a condition met by the final frame
    // still counts. A predicate that stays false makes this a plain wait: 30 means 30 frames,
    // unless the game stops sooner.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int f = 0; f < frames; ++f) {
            if (done()) return true;
            if (!game->RunFrame()) return false;
        }
        return done();
    }
    frontend::DebugPanel& Panel() { return game->GetContainer().Resolve<frontend::DebugPanel>(); }
    // The module's buttons, in order.
    template <class M> std::vector<frontend::DebugBaseButton*> Buttons() {
        // Items without a button component are passed over.
        std::vector<frontend::DebugBaseButton*> out;
        for (const auto& item : Panel().FindModule<M>()->Items())
            if (auto* b = item.object->template GetComponent<frontend::DebugBaseButton>()) out.push_back(b);
        return out;
    }
};

TEST_F(PanelPlay, EveryPopupAndSceneOpensFromTheModulesWithoutAnErrorLine) {
    auto& popups = game->GetContainer().Resolve<core::PopupManager>();
    for (frontend::DebugBaseButton* button : Buttons<frontend::PopupsDebugModule>()) {
        // Taken before the click, since it is needed in messages, and for scenes as the expected
        // name, long after it.
        const std::string name = button->LabelText();
        // Reopened on each round, because a click is expected to close the panel.
        Panel().SetState(true);
        button->Click();
        EXPECT_FALSE(Panel().IsOpen()) << name;
        RunUntil([] { return false; }, 40);
        // Empties the stack so the next popup starts from none. The error check waits until after
        // this, so lines logged while closing count too.
        popups.RemoveAllFromStack();
        RunUntil([] { return false; }, 20);
        EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
        errors.clear();
    }
    auto& cycle = game->GetContainer().Resolve<gameplay::CurrentCycle>();
    for (frontend::DebugBaseButton* button : Buttons<frontend::ScenesDebugModule>()) {
        const std::string name = button->LabelText();
        // A level entered out of its chain starts afresh, in a category that plays it.
        cycle.SetSelectedCategory(name == "Rinkle" || name == "SelectRight" ? gameplay::CategoryID::Colors
                                                                             : gameplay::CategoryID::Animals);
        // Clears what the previous scenes in this loop may have used up.
        cycle.SetUsedItems({});
        Panel().SetState(true);
        button->Click();
        EXPECT_FALSE(Panel().IsOpen()) << name;
        EXPECT_TRUE(RunUntil([&] { return Scene() == name; }, 600)) << name;
        RunUntil([] { return false; }, 30);
        EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
        errors.clear();
    }
}

// Calls the module directly instead of clicking. The fixture has answered the first start, so
// seeing the age window shows that the answers were dropped.
TEST_F(PanelPlay, RestartLogoAsksTheAnsweredQuestionsAgain) {
    Panel().FindModule<frontend::SettingsDebugModule>()->RestartLogo();
    const bool asked = RunUntil(
        [this] {
            // Looked up anew on each frame, as the logo scene and its controller come into being
            // only during the wait. A null current window simply fails the cast.
            for (auto* controller : game->GetWorld().FindComponents<frontend::logo::LogoController>())
                if (dynamic_cast<frontend::logo::WindowVerifyAge*>(controller->CurrentWindow())) return true;
            return false;
        },
        1500);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Scene(), "Logo");
}

} // namespace
