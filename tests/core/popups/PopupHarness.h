/*
 * Builds a running popup stack for tests and small popups to put on it. A test asks the manager
 * for a PopupId, the table turns the id into a template path, and the template registered under
 * that path builds the object tree. Frames advance only through Step(), each by the same fixed
 * time, so a test decides how far an animation gets. What happened is kept as strings in `events`
 * and `volumes`, whose order can be compared. Input blocking, device data and file access go
 * through static functions, so objects that set them up must not overlap in time with others of
 * their kind.
 */
#pragma once
#include "core/device/DeviceInfo.h"
#include "core/files/FileManager.h"
#include "core/install/LevelChangerInstaller.h"
#include "core/install/PopupsInstaller.h"
#include "core/install/SoundInstaller.h"
#include "core/popups/PopupCamera.h"
#include "core/popups/PopupFactory.h"
#include "core/popups/PopupManager.h"
#include "core/popups/PopupScreenFullscreen.h"
#include "core/popups/PopupScreenWindow.h"
#include "core/popups/PopupScreenWindowWithCloseConfirmation.h"
#include "core/popups/PopupsCameraTemplate.h"
#include "core/popups/StockPopupTemplates.h"
#include "core/popups/TextureUniversalSprite.h"
#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundRig.h"
#include "core/ui/InputBlockManager.h"
#include "engine/Container.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "support/TempFolder.h"

#include <SDL_events.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "BuildPaths.h"

namespace popuptest {

using core::PopupId;
constexpr double Frame = 1.0 / 60.0;

// A sliding window that takes an action and a number as arguments.
class TestWindow : public core::PopupScreenWindow {
public:
    TestWindow() {
        AcceptArgument<core::PopupAction>([this](const core::PopupAction& a) { action = a; });
        AcceptArgument<int>([this](const int& n) { number = n; });
    }
    core::PopupAction action;
    // Empty until an int argument arrives, which lets a test tell an argument of 0 from none at
    // all.
    std::optional<int> number;
};

// A window that asks before it closes and answers when told.
class AskingWindow : public core::PopupScreenWindowWithCloseConfirmation {
public:
    // Runs neither callback, so the close request stays open until the test calls pendingYes or
    // pendingNo. A second question before that replaces both.
    void AskToClosePopup(Action onSuccess, Action onFailed) override {
        pendingYes = std::move(onSuccess);
        pendingNo = std::move(onFailed);
    }
    Action pendingYes, pendingNo;
};

class TestFullscreen : public core::PopupScreenFullscreen {};

// A window with work of its own: a task and an endless tween that count every frame they run.
class BusyWindow : public core::PopupScreenWindow {
public:
    // Shared by all windows of this class and not reset here. The counters outlive the window, so
    // a test can compare values taken before and after a pause or a close.
    static inline int taskSteps = 0;
    static inline int tweenSteps = 0;

protected:
    // Needs Window() to be set already, which MakeWindowPopup does before it returns the still
    // inactive root. The tween swings back and forth without end, as -1 loops means no limit.
    void Start() override {
        StartTask(Count());
        auto& t = Window()->GetTransform();
        Tweens()->LocalMoveX(t, 1, 0.5).SetLoops(-1, engine::LoopType::Yoyo).OnUpdate([] { ++tweenSteps; });
    }

private:
    // Counts before it waits, so the run that starts the task is counted too. The loop has no
    // exit: the task ends only when its coroutine is destroyed.
    engine::Task Count() {
        for (;;) {
            ++taskSteps;
            co_await engine::NextFrame();
        }
    }
};

enum class WindowKind { Plain, Asking, Busy };

// Returns the popup inactive, with its window and close button already assigned. The screen
// component sits on the root, while the visible panel is on the child "Window", so the window can
// move without the root.
inline engine::GameObject& MakeWindowPopup(engine::World& w, engine::Transform* parent, const char* name,
                                           WindowKind kind = WindowKind::Plain) {
    auto& root = w.CreateObject(name, parent);
    root.SetActive(false);
    auto& window = w.CreateObject("Window", &root.GetTransform());
    auto& panel = window.AddComponent<engine::TextureRenderer>();
    panel.SetSurface(engine::MakeRoundedRect(40, 30, 6, {1, 0.9f, 0.7f}));
    // The conditional needs one common type. AskingWindow and BusyWindow are cast to the shared
    // base, and TestWindow then converts to it by itself.
    core::PopupScreenWindow& screen =
        kind == WindowKind::Asking ? static_cast<core::PopupScreenWindow&>(root.AddComponent<AskingWindow>())
        : kind == WindowKind::Busy ? static_cast<core::PopupScreenWindow&>(root.AddComponent<BusyWindow>())
                                   : root.AddComponent<TestWindow>();
    screen.SetWindow(window);
    // A child of the window, so it follows the window's movement. It has no renderer of its own.
    auto& close = w.CreateObject("Close", &window.GetTransform());
    screen.SetCloseButton(&close);
    return root;
}

// Every popup id a test may need, several kinds of failure included.
inline std::vector<core::PopupData> TestTable() {
    // Several ids share "Test/Window", so a test can stack popups of the same build under
    // different ids. Two records lead to failures: the object of "Test/NoScreen" carries no popup
    // screen, and no template is registered below under "Test/NotRegistered".
    return {
        {PopupId::ExamplePopup, "Test/Window"},
        {PopupId::ExamplePopup1, "Test/Window"},
        {PopupId::Rate, "Test/Window"},
        {PopupId::Rate, "Test/Fullscreen"}, // the first record of an id wins
        {PopupId::Settings, "Test/Fullscreen"},
        {PopupId::ConfirmExit, "Test/Asking"},
        {PopupId::Push, "Test/Busy"},
        {PopupId::ParentalCustomization, "Test/FitWindow"},
        {PopupId::Preview, "Test/NoScreen"},
        {PopupId::Language, "Test/NotRegistered"},
    };
}

// A world with the application container's popup stack, a scene switcher without load screen, the sound
// service over a small catalogue (the popup sounds and a looped "bgmusic" tune) on SDL's dummy audio, and
// level scenes whose containers carry a popup factory over TestTable() (all but "Practice", which shows
// none). Frames run through the engine's frame function.
class PopupHarness {
    // Declared first because the preference store and the resources below take their paths from
    // it. Members are destroyed in reverse, so the folder also outlasts them.
    soundtest::SoundFolder _folder;
    engine::AudioSystem _audio; // before the world: every player's channel goes before the device

public:
    engine::World world;
    engine::TweenEngine tweens{world};
    engine::InputSystem input;
    engine::PreferenceStore prefs{_folder.Data() / "prefs.sqlite"};
    engine::Resources resources{{_folder.Root()}};
    std::unique_ptr<engine::FontLibrary> fonts;
    std::unique_ptr<engine::TextRenderer> text;
    std::vector<core::PopupData> table;
    std::unique_ptr<engine::Container> app;
    core::PopupManager* manager = nullptr;
    core::LevelChanger* changer = nullptr;
    core::SoundManager* sound = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> volumes; // the sound service's volume changes: "tag=volume/time"
    std::vector<engine::Subscription> subs;

    struct Options {
        bool sound = true;
        bool text = false; // a text renderer over the system's fonts, so labels are made
        std::vector<core::PopupData> table = TestTable();
        std::function<void(engine::World&, engine::Container&)> sceneContent; // for the level scenes
        std::function<void(engine::Container&)> appBindings; // before the popup stack is made
    };

    // A separate constructor rather than a default argument: common compilers reject Options{}
    // there, as the default values inside the nested struct are not usable until the enclosing
    // class is complete.
    PopupHarness() : PopupHarness(Options{}) {}
    explicit PopupHarness(Options options) : table(std::move(options.table)) {
        const bool withSound = options.sound;
        if (options.text) {
            // The text renderer is built over this library, so the library is made first. The
            // member order also destroys it after the renderer.
            fonts = std::make_unique<engine::FontLibrary>();
            text = std::make_unique<engine::TextRenderer>(*fonts);
        }
        world.RegisterTemplate(
            "Test/Window",
            [](engine::World& w, engine::Transform* p, engine::Container&) -> engine::GameObject& {
                return MakeWindowPopup(w, p, "TestWindow");
            });
        world.RegisterTemplate(
            "Test/Asking",
            [](engine::World& w, engine::Transform* p, engine::Container&) -> engine::GameObject& {
                return MakeWindowPopup(w, p, "AskingWindow", WindowKind::Asking);
            });
        world.RegisterTemplate(
            "Test/FitWindow",
            [](engine::World& w, engine::Transform* p, engine::Container&) -> engine::GameObject& {
                auto& root = MakeWindowPopup(w, p, "FitWindow");
                auto& settings = root.GetComponent<core::PopupScreenWindow>()->Settings();
                // The two settings get different values, so a test can see which one was applied
                // at a given screen shape.
                settings.SetCameraFit(engine::CameraAutoScale::FitWidth);
                settings.SetCameraFit2x1(engine::CameraAutoScale::FitHeight);
                return root;
            });
        world.RegisterTemplate(
            "Test/Busy",
            [](engine::World& w, engine::Transform* p, engine::Container&) -> engine::GameObject& {
                return MakeWindowPopup(w, p, "BusyWindow", WindowKind::Busy);
            });
        world.RegisterTemplate(
            "Test/Fullscreen",
            [](engine::World& w, engine::Transform* p, engine::Container& c) -> engine::GameObject& {
                auto& root = w.CreateObject("TestFullscreen", p);
                root.SetActive(false);
                auto& screen = root.AddComponent<TestFullscreen>();
                auto& bg = w.CreateObject("Background", &root.GetTransform());
                auto& bgSprite = bg.AddComponent<engine::TextureRenderer>();
                // Set below 1 so that the background's own alpha can be told from full opacity.
                bgSprite.SetAlpha(0.8f);
                screen.AddMainBackground(
                    bg.AddComponent<core::TextureUniversalSprite>(c.Resolve<engine::TweenEngine>()));
                auto& content = w.CreateObject("Content", &root.GetTransform());
                screen.AddElement(content);
                screen.AddSprite(content.AddComponent<engine::TextureRenderer>());
                screen.SetCloseButtonShowTime(0);
                return root;
            });
        world.RegisterTemplate(
            "Test/NoScreen",
            [](engine::World& w, engine::Transform* p, engine::Container&) -> engine::GameObject& {
                return w.CreateObject("NoScreen", p);
            });
        core::RegisterPopupsCameraTemplate(world);
        core::RegisterStockPopupTemplates(world);
        // This state is static and may still hold what an earlier test left. It is cleared before
        // use here and again in the destructor, since the input system registered next lives only
        // as long as this harness.
        core::InputBlockManager::Reset();
        core::InputBlockManager::SetInputSystem(&input);
        core::DeviceInfo::ResetScreenData();
        _folder.Catalogue(nlohmann::json::array({soundtest::Entry("ui_popupShow", "Sounds/show"),
                                                 soundtest::Entry("ui_popupHide", "Sounds/hide"),
                                                 soundtest::Entry("m_tune", "Sounds/tune")}));
        for (const char* clip : {"Sounds/show", "Sounds/hide", "Sounds/tune"})
            _folder.Clip(clip, 0.5);

        // The container gets references to members of the harness, not objects of its own. They
        // are declared before `app` and so outlast it.
        app = std::make_unique<engine::Container>(&world);
        app->Bind<engine::World>().FromInstance(world);
        app->Bind<engine::TweenEngine>().FromInstance(tweens);
        app->Bind<engine::InputSystem>().FromInstance(input);
        app->Bind<engine::PreferenceStore>().FromInstance(prefs);
        app->Bind<engine::Resources>().FromInstance(resources);
        app->Bind<engine::AudioSystem>().FromInstance(_audio);
        if (text) app->Bind<engine::TextRenderer>().FromInstance(*text);
        // Runs after the engine bindings and before the installers, so a test can supply services,
        // such as a localization controller, that popups resolve later.
        if (options.appBindings) options.appBindings(*app);
        core::LevelChangerInstaller::Install(*app, std::nullopt);
        core::PopupsInstaller::Install(*app, std::nullopt);
        if (withSound) core::SoundInstaller::Install(*app, [] { return std::string("en"); });
        world.SetApplicationContainer(app.get());
        app->Start();
        manager = &app->Resolve<core::PopupManager>();
        changer = &app->Resolve<core::LevelChanger>();
        // The lookup may find nothing: with Options::sound off no sound service is installed, the
        // pointer stays null and `volumes` stays empty.
        sound = app->TryResolve<core::SoundManager>();
        if (sound)
            subs.push_back(sound->OnChangeSoundVolume.Subscribe(
                [this](core::SoundKeyType, const std::string& tag, float volume, float time) {
                    // Keeps the first three characters of six-decimal text, which cuts rather than
                    // rounds: volume 0.5 and time 0.25 give "tag=0.5/0.2".
                    volumes.push_back(tag + "=" + std::to_string(volume).substr(0, 3) + "/" +
                                      std::to_string(time).substr(0, 3));
                }));

        // The scene function runs long after this constructor has returned and its options are
        // gone, so it holds its own copy of the content callback. It runs again at each load of
        // the scene.
        for (core::LevelId id : core::AllLevelIds)
            world.RegisterScene(std::string(core::LevelName(id)), [this, id, content = options.sceneContent](
                                                                      engine::Scene&, engine::Container& c) {
                // Called before the check below, so "Practice" gets its content as well, though it
                // binds no factory.
                if (content) content(world, c);
                if (id == core::LevelId::Practice) return;
                c.BindInterfacesAndSelfTo<core::PopupFactory>()
                    .FromFactory([this](engine::Container& sc) {
                        // The table is read when the factory is made, not when the scene is
                        // registered. A test that changes `table` has to do so before that.
                        return std::make_unique<core::PopupFactory>(sc, sc.Resolve<core::PopupManager>(),
                                                                    table);
                    })
                    .AsSingle();
            });
        world.LoadScene("MainMenu");
        Frames(2);

        // Subscribed after the first scene has loaded, so `events` starts empty. The volume
        // subscription above is older and may already have recorded changes.
        subs.push_back(
            manager->OnPopupShow.Subscribe([this](PopupId id) { events.push_back("show " + Name(id)); }));
        subs.push_back(
            manager->OnPopupHide.Subscribe([this](PopupId id) { events.push_back("hide " + Name(id)); }));
        subs.push_back(
            manager->OnPopupClose.Subscribe([this](PopupId id) { events.push_back("close " + Name(id)); }));
    }

    // The order matters. The subscriptions go first, so that closing down records no events. The
    // world shuts down while the container and its services still exist, and it lets go of the
    // container pointer before the container itself is freed.
    ~PopupHarness() {
        subs.clear();
        world.Shutdown();
        app->Dispose();
        world.SetApplicationContainer(nullptr);
        core::InputBlockManager::Reset();
        core::DeviceInfo::ResetScreenData();
    }

    static std::string Name(PopupId id) { return core::PopupIdName(id); }

    void Step() {
        engine::FrameParts parts;
        parts.input = [this] { input.Update(world); };
        parts.tweens = &tweens;
        parts.audio = &_audio;
        engine::RunFrame(world, Frame, parts);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
    // Adding 0.5 rounds to the nearest frame: 4.2 seconds give 252 frames, 0.01 seconds give one
    // and 0.005 give none.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // Runs frames until nothing animates (at most two seconds).
    void Settle() {
        // Queued calls count as well as animations, because a call still waiting may start the
        // next one. When the 120 frames are used up the loop just ends and reports no failure, so
        // a test must check the state itself.
        for (int i = 0; i < 120 && (manager->IsAnimating() || manager->PendingCalls() > 0); ++i)
            Step();
        Frames(1);
    }

    core::PopupCamera& Camera() const { return manager->GetPopupCamera(); }
    float DummyAlpha() const { return Camera().DummySprite()->Color().a; }
    // The last index is the top of the stack: with three popups this is index 2. Needs at least
    // one popup.
    core::AbstractPopupScreen* Top() const { return manager->PopupAt(manager->StackSize() - 1); }
    float DepthOf(int index) const {
        return manager->PopupAt(index)->Owner().GetTransform().LocalPosition().z;
    }
    // A finger down and up at a world point of the popup camera, handled in the next frame.
    void Tap(engine::Vec3 worldPoint) { TapScreen(Camera().GetCamera()->WorldToScreenPoint(worldPoint)); }
    // Aims at the origin of the object's transform, where it is now. For a window still sliding,
    // call Settle() first.
    void Tap(const engine::GameObject& object) { Tap(object.GetTransform().Position()); }
    void TapScreen(engine::Vec2 screen) {
        // Press and release carry the same touch and finger ids, so they belong to one tap, and
        // both are queued before the single Step(). SDL gives finger positions as fractions of the
        // screen: on 1280 by 720, the point (640, 180) becomes (0.5, 0.25).
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = 1;
            e.tfinger.x = screen.x / static_cast<float>(world.ScreenWidth());
            e.tfinger.y = screen.y / static_cast<float>(world.ScreenHeight());
            input.HandleEvent(e);
        }
        Step();
    }

    // The callback records itself in the event list, so its order against the events shows.
    core::PopupManager::Action Note(std::string what) {
        // The text is copied into the callback, but the event list is reached through the harness,
        // so the callback must not run after the harness is gone.
        return [this, what] { events.push_back(what); };
    }
};

// The app's packed resources as FileManager reads them in the game, for the life of the object.
class PackedResources {
public:
    PackedResources() { core::utils::FileManager::Configure(_data.Path(), &_resources); }
    // Runs before the members are destroyed, so FileManager is reset while the folder and
    // resources it was given still exist.
    ~PackedResources() { core::utils::FileManager::Reset(); }
    // FileManager was given the address of this object's own resources, so a copy would not be the
    // one it reads from. Deleting the copy operations rules out moves as well.
    PackedResources(const PackedResources&) = delete;
    PackedResources& operator=(const PackedResources&) = delete;

private:
    storagetest::TempFolder _data;
    engine::Resources _resources{{GAME_SOURCE_RESOURCES}};
};

} // namespace popuptest
