/*
 * Sets up a running debug panel for tests and feeds it frames and touches. The folder, world,
 * input system and game button last for the whole test, while the preference store, debug service,
 * container and panel belong to one run, from Boot to Stop. Boot binds the services, lets a
 * derived rig add its own through Extra, installs the panel and runs two frames. Touches go in as
 * SDL finger events, and the input system handles them against the world as frames run.
 */
#pragma once
#include "core/debug/DebugService.h"
#include "core/debug/IDebugService.h"
#include "core/debug/RuntimeEnvironment.h"
#include "core/ui/AbstractDebugActivationButton.h"
#include "core/ui/InputBlockManager.h"
#include "engine/Container.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "frontend/debug/DebugInstaller.h"
#include "frontend/debug/DebugPanel.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <SDL_events.h>

#include <memory>
#include <string>
#include <vector>

// The panel as the game makes it: its template through a container with the engine's services, a real
// preference store in a temporary folder, a game camera with one game button under it, and touches through
// the input system. Restart() ends the run and starts another on the same folder, as a new process would.
struct PanelRig : ::testing::Test {
    // Declared first and so destroyed last, after the store that keeps its file in it. In the same
    // way the world and the input outlive the container that refers to them.
    storagetest::TempFolder folder;
    engine::World world;
    engine::InputSystem input;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<core::DebugService> debug;
    std::unique_ptr<engine::Container> container;
    engine::Camera* gameCamera = nullptr;
    engine::UIItem* gameButton = nullptr;
    int gameClicks = 0;
    bool debugBuild = false;

    // Made at first use and shared by all rigs in the process. `fonts` comes before `text`, which
    // is built on it, and so is also destroyed after it.
    static engine::TextRenderer& Text() {
        static engine::FontLibrary fonts;
        static engine::TextRenderer text(fonts);
        return text;
    }

    PanelRig() {
        world.SetScreenSize(1024, 768);
        // Done once per world, not per Boot: Restart keeps the world and makes its new panel from
        // the same template.
        frontend::RegisterDebugPanelTemplate(world);
        engine::GameObject& cameraObject = world.CreatePersistentObject("GameCamera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        gameCamera = &cameraObject.AddComponent<engine::Camera>();
        engine::GameObject& button = world.CreateObject("GameButton", &cameraObject.GetTransform());
        button.GetTransform().SetPosition({0, 0, 0});
        button.AddComponent<engine::BoxCollider>(engine::Vec3{20, 20, 0});
        gameButton = &button.AddComponent<engine::UIItem>();
        gameButton->OnClick.Subscribe(*gameButton, [this] { ++gameClicks; });
    }
    ~PanelRig() override { Stop(); }

    // A run in progress must be ended with Stop first. Boot replaces the store and the debug
    // service while an old container would still refer to them.
    void Boot(bool debug_) {
        debugBuild = debug_;
        // The block manager is static and may hold state from an earlier test, so it is cleared
        // before it gets this rig's input system.
        core::InputBlockManager::Reset();
        core::InputBlockManager::SetInputSystem(&input);
        prefs = std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
        debug = std::make_unique<core::DebugService>(core::RuntimeEnvironment{engine::RuntimePlatform::Android, debugBuild});
        container = std::make_unique<engine::Container>(&world);
        container->Bind<engine::World>().FromInstance(world);
        container->Bind<engine::InputSystem>().FromInstance(input);
        container->Bind<engine::TextRenderer>().FromInstance(Text());
        container->Bind<engine::PreferenceStore>().FromInstance(*prefs);
        container->Bind<core::IDebugService>().FromInstance(*debug);
        container->Bind<core::RuntimeEnvironment>().FromFactory([this](engine::Container&) {
            return std::make_unique<core::RuntimeEnvironment>(
                core::RuntimeEnvironment{engine::RuntimePlatform::Android, debugBuild});
        }).AsSingle();
        // Comes before the installer and Start, so that a derived rig's bindings are in place when
        // the panel's parts are built.
        Extra(*container);
        frontend::DebugInstaller::Install(*container);
        world.SetApplicationContainer(container.get());
        container->Start();
        Frames(2);
    }
    virtual void Extra(engine::Container&) {}

    void Stop() {
        // Makes a second Stop, or one without a Boot, do nothing; the destructor calls it in
        // either case.
        if (!container) return;
        // Fetched while the container can still resolve it.
        engine::GameObject* panel = &Panel().Owner();
        container->Dispose();
        world.SetApplicationContainer(nullptr);
        panel->Destroy();
        // Destroy takes effect at the end of a frame. The container, debug service and store are
        // freed after that, so the panel never outlives what it uses.
        Frames(1);
        container.reset();
        debug.reset();
        prefs.reset();
        core::InputBlockManager::Reset();
    }
    // A new run on the same data: the arming is gone with the old process.
    void Restart() {
        Stop();
        // Arming is static and Stop leaves it alone. The world stays as well, with its objects and
        // time scale.
        core::AbstractDebugActivationButton::ResetArming();
        Boot(debugBuild);
    }

    // Valid from Boot to Stop; a reference taken before a Restart points to the old panel.
    frontend::DebugPanel& Panel() { return container->Resolve<frontend::DebugPanel>(); }

    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            engine::FrameParts parts;
            parts.input = [this] { input.Update(world); };
            engine::RunFrame(world, dt, parts);
        }
    }
    void FingerAt(Uint32 type, engine::Vec2 screen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 1;
        // SDL gives finger positions as fractions of the window: 512 on a screen 1024 wide becomes
        // 0.5. The ids stay the same, so an up event matches its down event.
        e.tfinger.x = screen.x / static_cast<float>(world.ScreenWidth());
        e.tfinger.y = screen.y / static_cast<float>(world.ScreenHeight());
        input.HandleEvent(e);
    }
    // Goes through the panel's camera, so it suits the panel's objects; TapGame uses the game
    // camera instead.
    engine::Vec2 ScreenOf(const engine::GameObject& o) {
        return Panel().PanelCamera().WorldToScreenPoint(o.GetTransform().Position());
    }
    // Holds a finger on the object for `seconds` (frames of a tenth), then lets go.
    void Hold(const engine::GameObject& o, double seconds) {
        const engine::Vec2 at = ScreenOf(o);
        FingerAt(SDL_FINGERDOWN, at);
        Frames(1);
        // Adding 0.5 rounds to the nearest step, since 9.9 * 10 may come out just under 99 and
        // would be cut to 98.
        const int steps = static_cast<int>(seconds * 10 + 0.5);
        Frames(steps, 0.1);
        FingerAt(SDL_FINGERUP, at);
        Frames(1);
    }
    void Tap(engine::Vec2 screen) {
        FingerAt(SDL_FINGERDOWN, screen);
        // The frame between down and up lets the input system see the press before the release.
        Frames(1);
        FingerAt(SDL_FINGERUP, screen);
        Frames(1);
    }
    void Tap(const engine::GameObject& o) { Tap(ScreenOf(o)); }
    void TapGame() { Tap(gameCamera->WorldToScreenPoint({3, 3, 0})); }
};
