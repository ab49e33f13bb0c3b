/*
 * Checks which single action a released back key triggers, and how the close-app button asks
 * before it quits. BackKeyScene wires the controller through its installer into real containers,
 * while the fake popup manager, the crosspromo listener and the buttons append to one shared log
 * that the tests compare with the expected actions. Buttons are made first, then Build, then
 * PressBack, which ticks the scene container that Build creates. QuitDialog runs CloseAppButton
 * against a recording presenter and counts the quits.
 */
#include "core/scenes/BackButtonController.h"
#include "core/dialogs/AndroidSystemDialogService.h"
#include "core/dialogs/RecordingAlertDialogPresenter.h"
#include "core/install/BackButtonInstaller.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/CloseAppButton.h"
#include "core/scenes/IBackButtonListiner.h"
#include "core/scenes/LevelChanger.h"
#include "core/scenes/LoadscreenManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using Log = std::vector<std::string>;

namespace {

struct Popups : PopupManager {
    explicit Popups(Log& l) : log(l) {}
    bool IsAnyPopupsOpened() const override { return open; }
    // The action passed in is dropped and `open` stays as it was, so a test sees only that a close
    // was requested.
    void ClosePopup(Action) override { log.push_back("close popup"); }
    Log& log;
    bool open = false;
};

struct Crosspromo : IBackButtonListiner {
    explicit Crosspromo(Log& l) : log(l) {}
    // Read from the field at each call, so a test can change `wants` after the listener has been
    // bound.
    bool ActivateForBackButton() const override { return wants; }
    void BackButtonClick() override { log.push_back("crosspromo"); }
    Log& log;
    bool wants = false;
};

// A scene with the back-key controller as its installer makes it, over a real input system.
struct BackKeyScene {
    // Declared before the fakes that hold references to it, so it is built first and destroyed
    // last.
    Log log;
    engine::World world;
    engine::InputSystem input;
    LevelChanger changer{world, nullptr};
    Popups popups{log};
    Crosspromo crosspromo{log};
    engine::Container app{&world};
    std::unique_ptr<engine::Container> scene;
    std::vector<engine::Subscription> clicks;

    engine::UIItem& Button(const std::string& name) {
        engine::GameObject& o = world.CreateObject(name);
        auto& item = o.AddComponent<engine::UIItem>();
        // The subscription is stored in `clicks` so that it lives as long as the scene. The name
        // is captured by value because the caller's string may be a temporary.
        clicks.push_back(item.OnClick.Subscribe([this, name] { log.push_back(name); }));
        return item;
    }
    // Everything is bound in the parent container and started before the child scene is created,
    // and the installer runs on the child before that starts. Either button may be null, which
    // stands for a scene without it.
    void Build(bool withCrosspromo, engine::UIItem* back, engine::UIItem* closeApp) {
        app.Bind<LevelChanger>().FromInstance(changer);
        app.Bind<PopupManager>().FromInstance(popups);
        app.Bind<engine::InputSystem>().FromInstance(input);
        if (withCrosspromo)
            app.Bind<IBackButtonListiner>()
                .WithId(BackButtonController::CrosspromoAdViewId)
                .FromInstance(crosspromo);
        app.Start();
        scene = app.CreateChild();
        BackButtonInstaller::Install(*scene, back, closeApp);
        scene->Start();
    }
    // The scene container goes before the world is shut down. It is null if Build was never
    // called.
    ~BackKeyScene() {
        if (scene) scene->Dispose();
        world.Shutdown();
    }
    // A frame in which the back key (Escape) was let go.
    void PressBack() {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = SDLK_ESCAPE;
        input.HandleEvent(e);
        input.Update(world);
        scene->Tick();
    }
};

} // namespace

// Each row switches on one rule together with those ranked below it, so the log shows both who
// acts and that the rest stay quiet. In the first row everything is on and the log still holds
// only "crosspromo".
TEST(BackButtonController, TheFirstRuleThatAppliesActsAlone) {
    struct Case {
        const char* name;
        bool crosspromoBound, crosspromoWants, loading, popup, back, backActive, closeApp;
        Log expected;
    };
    const std::vector<Case> cases{
        {"crosspromo first, even while loading", true, true, true, true, true, true, true, {"crosspromo"}},
        {"crosspromo not wanting it: load screen ignores", true, false, true, true, true, true, true, {}},
        {"load screen up, nothing else wants it", false, false, true, false, true, true, true, {}},
        {"a popup on the stack closes", true, false, false, true, true, true, true, {"close popup"}},
        {"the back button is clicked", false, false, false, false, true, true, true, {"BackButton"}},
        {"a switched-off back button still takes the turn",
         false,
         false,
         false,
         false,
         true,
         false,
         true,
         {}},
        {"the close-app button last", false, false, false, false, false, false, true, {"CloseAppButton"}},
        {"nothing bound: nothing", false, false, false, false, false, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per row keeps log entries and the loading state from leaking into the next
        // one.
        BackKeyScene s;
        engine::UIItem* back = c.back ? &s.Button("BackButton") : nullptr;
        engine::UIItem* closeApp = c.closeApp ? &s.Button("CloseAppButton") : nullptr;
        // The button is still passed to Build while inactive. Its row expects an empty log even
        // though a close-app button exists, so the key must not fall through to it.
        if (back && !c.backActive) back->Owner().SetActive(false);
        s.Build(c.crosspromoBound, back, closeApp);
        // These are set after Build, so the controller has to ask at the moment of the press, not
        // at installation.
        s.crosspromo.wants = c.crosspromoWants;
        s.popups.open = c.popup;
        if (c.loading) s.changer.OnLoadScreenShow.Raise();
        s.PressBack();
        EXPECT_EQ(s.log, c.expected);
    }
}

// Four ticks are run and just one may act: the press while loading is ignored, the press after the
// hide clicks the button, the frame without a release does nothing, and the consumed release does
// nothing. Hence a single "CloseAppButton" in the log.
TEST(BackButtonController, FollowsTheLoadScreenAndActsOncePerRelease) {
    BackKeyScene s;
    s.Build(false, nullptr, &s.Button("CloseAppButton"));
    auto& controller = s.scene->Resolve<BackButtonController>();
    EXPECT_FALSE(controller.IsSceneLoading()); // a new scene's controller starts free
    s.changer.OnLoadScreenShow.Raise();
    s.PressBack();
    EXPECT_TRUE(controller.IsSceneLoading());
    s.changer.OnLoadScreenHide.Raise();
    s.PressBack();
    // A frame without a release does nothing; a key taken by someone earlier in the frame is not seen.
    s.input.Update(s.world);
    s.scene->Tick();
    SDL_Event e{};
    e.type = SDL_KEYUP;
    // SDLK_AC_BACK is the other key code for back, next to the Escape that PressBack sends.
    e.key.keysym.sym = SDLK_AC_BACK;
    s.input.HandleEvent(e);
    s.input.Update(s.world);
    // Consuming has to fall between Update and Tick, so that the release has been registered but
    // is gone when the controller looks.
    s.input.ConsumeBackKey();
    s.scene->Tick();
    EXPECT_EQ(s.log, Log{"CloseAppButton"});
}

namespace {

// `service` is declared after `presenter`, so the presenter already exists when its address is
// passed on. The button gets no localization, and its quit action only raises `quits`.
struct QuitDialog {
    engine::World world;
    RecordingAlertDialogPresenter presenter;
    int quits = 0;
    CloseAppButton* button = nullptr;

    explicit QuitDialog(engine::RuntimePlatform platform) : service({platform, false}, &presenter) {
        engine::GameObject& o = world.CreateObject("CloseAppButton");
        o.AddComponent<engine::UIItem>();
        button = &o.AddComponent<CloseAppButton>();
        button->SetServices(nullptr, &service, [this] { ++quits; });
        world.Step(1.0 / 60);
    }
    ~QuitDialog() { world.Shutdown(); }
    void Press() { button->Owner().GetComponent<engine::UIItem>()->SimulateClick(); }

    AndroidSystemDialogService service;
};

} // namespace

TEST(CloseAppButton, AsksOnceAndQuitsOnYesOrCancelButAsksAgainAfterNo) {
    QuitDialog d(engine::RuntimePlatform::Android);
    d.Press();
    d.Press(); // one dialog at a time
    ASSERT_EQ(d.presenter.Shown().size(), 1u);
    const AlertDialogRequest& asked = d.presenter.Last();
    // Without a localization the keys themselves are shown.
    EXPECT_EQ(asked.title, "Common.Allert.Attention");
    EXPECT_EQ(asked.message, "Common.Allert.CloseApp.Body");
    ASSERT_EQ(asked.buttons.size(), 2u);
    EXPECT_EQ(asked.buttons[0].label, "Common.Allert.CloseApp.Yes");
    EXPECT_EQ(asked.buttons[1].label, "Common.Allert.CloseApp.No");

    // The first argument picks the dialog in the order shown, the second the button within it.
    // Here that is dialog 0, button 1.
    d.presenter.Press(0, 1); // "No": nothing quits, and the next press asks again
    EXPECT_EQ(d.quits, 0);
    EXPECT_FALSE(d.button->IsShowed());
    d.Press();
    ASSERT_EQ(d.presenter.Shown().size(), 2u);
    d.presenter.Cancel(1); // dismissed without a button: quit
    EXPECT_EQ(d.quits, 1);
    // After a quit answer ClosePopup is called before the next press, whereas after "No" the
    // button was ready again without it.
    d.button->ClosePopup();
    d.Press();
    // Index 2 exists only if the press after ClosePopup opened a third dialog.
    d.presenter.Press(2, 0); // "Yes"
    EXPECT_EQ(d.quits, 2);
}

// IsShowed must be false after a press that put nothing on screen, otherwise the
// one-dialog-at-a-time rule would swallow all later presses.
TEST(CloseAppButton, WhereNoDialogShowsTheButtonIsNotLockedForGood) {
    QuitDialog d(engine::RuntimePlatform::IPhonePlayer);
    d.Press();
    EXPECT_TRUE(d.presenter.Shown().empty());
    EXPECT_FALSE(d.button->IsShowed());
    EXPECT_EQ(d.quits, 0);
}
