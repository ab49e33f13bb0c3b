#pragma once
#include "core/analytics/IAdvertismentController.h"
#include "core/internet/IInternetConnection.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LevelChanger.h"
#include "core/scenes/LoadscreenManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/level/BaseGameplayController.h"
#include "gameplay/level/CategoryGameplayController.h"
#include "gameplay/level/IBigIconController.h"
#include "gameplay/level/ICutSceneController.h"
#include "gameplay/level/IFeedbackRequestChecker.h"
#include "gameplay/level/IPushRequestChecker.h"
#include "gameplay/level/ISelectCategoryRequest.h"
#include "gameplay/level/ISubcategoryContent.h"
#include "support/FrameSteps.h"
#include <stdexcept>

#include <gtest/gtest.h>

#include <unistd.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace leveltest {

using Log = std::vector<std::string>;

// Every service the level scene controller talks to, as a fake that writes what it is asked into one log.
struct Fakes {
    // The fakes hold references to this log, so it has to outlive them.
    Log log;

    struct Changer : core::LevelChanger {
        Changer(engine::World& w, Log& l) : LevelChanger(w, nullptr), log(l) {}
        // Records the request without loading anything. The active scene stays as it is, and the
        // controller under test isn't torn down by its own request.
        void StartLoadLevel(core::LevelId level, bool) override {
            log.push_back("load:" + std::string(core::LevelName(level)));
        }
        Log& log;
    };
    struct Popups : core::PopupManager {
        explicit Popups(Log& l) : log(l) {}
        // Logs the popup and keeps the actions found among its arguments. They don't run here:
        // ClosePopups runs them when the test is ready. Arguments of other types are skipped, as
        // the cast gives null for them.
        void ShowPopup(core::PopupId id, Action, core::PopupArgs args) override {
            log.push_back("popup:" + std::string(core::utils::EnumName(id)));
            // The popup is closed at once: its close action runs.
            for (const auto& v : args.Values())
                if (auto* action = std::any_cast<core::PopupAction>(&v)) pending.push_back(*action);
        }
        void ClosePopup(Action) override { log.push_back("close popup"); }
        Log& log;
        std::vector<core::PopupAction> pending;
    };
    struct Ads : core::IAdvertismentController {
        explicit Ads(Log& l) : log(l) {}
        bool IsInitialized() const override { return true; }
        // Only the two types with a flag can be available, and both are off until a test turns
        // them on.
        bool IsAvailable(core::AdType t) const override {
            return (t == core::AdType::Rewarded && rewarded) ||
                   (t == core::AdType::Interstitial && interstitial);
        }
        // Remembers the last advert and its tag, so that the test can raise the matching events.
        // No event is raised here: an advert stays open until the test says otherwise.
        void Show(core::AdType t, const std::string& tag) override {
            log.push_back("show:" + std::string(core::AdTypeName(t)) + ":" + tag);
            shown = t;
            shownTag = tag;
        }
        void ShowForced(core::AdType t, const std::string& tag) override { Show(t, tag); }
        // Only the first choice is shown and logged, the second type is dropped.
        void Show(core::AdType first, core::AdType, const std::string& tag) override { Show(first, tag); }
        Log& log;
        bool rewarded = false, interstitial = false;
        core::AdType shown = core::AdType::Unknown;
        std::string shownTag;
    };
    struct Internet : core::IInternetConnection {
        explicit Internet(Log& l) : log(l) {}
        bool IsInternetExists() const override { return true; }
        // Answers at once with success and never calls the failure action.
        void CheckConnection(std::function<void()> ok, std::function<void()>,
                             core::LostInternetMessage) override {
            if (ok) ok();
        }
        // Runs the close action before returning, as if the player had dismissed the message
        // straight away, so the steps that follow it land in the log within the same call.
        void ShowLostInternetMessage(core::LostInternetMessage m, std::function<void()> onClose) override {
            log.push_back(m == core::LostInternetMessage::watchAds ? "internet:watchAds" : "internet:other");
            if (onClose) onClose();
        }
        Log& log;
    };
    struct Content : gameplay::ISubcategoryContent {
        // Only sub-category 2 can need an advert, and only with the flag set. All others are free.
        gameplay::ContentType GetContentTypeForSubcategory(int sub) const override {
            return adsOnTwo && sub == 2 ? gameplay::ContentType::Ads : gameplay::ContentType::Free;
        }
        bool adsOnTwo = false;
    };
    struct Menu : gameplay::ISelectCategoryRequest {
        explicit Menu(Log& l) : log(l) {}
        void ForceShowSelectCategory() override { log.push_back("menu:choose category"); }
        Log& log;
    };
    struct BigIcon : gameplay::IBigIconController {
        explicit BigIcon(Log& l) : log(l) {}
        void SetAvailable(bool a) override { available = a; }
        // Logs the attempt even when the icon isn't ready. On false the callback is dropped and
        // the caller has to go on by itself. On true it is kept in `hide`, and the caller waits
        // until the test calls it.
        bool TryToShow(std::function<void()> onHide) override {
            log.push_back("icon");
            if (!ready) return false;
            hide = std::move(onHide);
            return true;
        }
        Log& log;
        bool ready = false, available = false;
        std::function<void()> hide;
    };
    struct Push : gameplay::IPushRequestChecker {
        // Asking doesn't use the request up: the answer stays the same until the test changes the
        // flag.
        bool CheckPushRequest() override { return due; }
        bool due = false;
    };
    struct Rate : gameplay::IFeedbackRequestChecker {
        bool CheckFeedbackRequest() override { return due; }
        bool due = false;
    };
    struct CutScene : gameplay::ICutSceneController {
        explicit CutScene(Log& l) : log(l) {}
        // The scene ends at once, so the log shows whether the next step was held back until the
        // callback.
        void StartCutScene(std::function<void()> then) override {
            log.push_back("cut-scene");
            if (then) then();
        }
        Log& log;
    };
};

// A gameplay that does nothing of its own: the test says when it is won.
class StubGameplay : public gameplay::CategoryGameplayController {
public:
    void Initialize(engine::Camera&, gameplay::BaseProgressBar*) override { ++initialized; }
    void StartGameplay() override {
        ++started;
        if (ThrowOnStart) throw std::runtime_error("an item set names a picture that does not exist");
    }
    int initialized = 0, started = 0;
    static inline bool ThrowOnStart = false; // an authoring error found only as the level begins
};

// A world with one scene per level, the application container with the fakes, and the level scene
// controller on the scene of the level it runs in.
class ControllerRig {
public:
    // Members are initialised in the order they are declared, not in the order of this list. The
    // database path therefore has to be declared before the store, and the log before the fakes
    // that refer to it.
    explicit ControllerRig(core::LevelId level = core::LevelId::HiddenObject)
        : prefs(_dbPath), tweens(world.GetTime()), changer(world, fakes.log), popups(fakes.log),
          ads(fakes.log), internet(fakes.log), menu(fakes.log), icon(fakes.log), cutScene(fakes.log) {
        for (core::LevelId id : core::AllLevelIds)
            world.RegisterScene(std::string(core::LevelName(id)), [](engine::Scene&, engine::Container&) {});
        // The controller creates its gameplay from a template name, and Start lists this one.
        // Injection comes right after the component is added, before the gameplay is used.
        world.RegisterTemplate(
            "Test/Gameplay",
            [](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
                engine::GameObject& o = w.CreateObject("Gameplay", parent);
                auto& g = o.AddComponent<StubGameplay>();
                g.Inject(c);
                g.SetCategory(gameplay::CategoryID::Animals);
                return o;
            });
        world.LoadScene(core::LevelName(level));
        // The loaded scene becomes current in a frame. The controller works out its next level
        // from the current scene, so this has to happen before Start.
        Frames(1);
        container.Bind<engine::World>().FromInstance(world);
        container.Bind<engine::TweenEngine>().FromInstance(tweens);
        container.Bind<core::LevelChanger>().FromInstance(changer);
        container.Bind<core::PopupManager>().FromInstance(popups);
        container.Bind<core::IAdvertismentController>().FromInstance(ads);
        container.Bind<core::IInternetConnection>().FromInstance(internet);
        container.Bind<gameplay::ISubcategoryContent>().FromInstance(content);
        container.Bind<gameplay::ISelectCategoryRequest>().FromInstance(menu);
        container.Bind<gameplay::IBigIconController>().FromInstance(icon);
        container.Bind<gameplay::IPushRequestChecker>().FromInstance(push);
        container.Bind<gameplay::IFeedbackRequestChecker>().FromInstance(rate);
        container.Bind<gameplay::GameplayItemsConfig>().FromInstance(items);
        // Made on the first resolve and then shared, so the test and the controller see the same
        // state. It gets no order and no sink here.
        container.Bind<gameplay::CurrentCycle>()
            .FromFactory([this](engine::Container&) {
                return std::make_unique<gameplay::CurrentCycle>(changer, prefs);
            })
            .AsSingle();
        // The first resolve, and so the point where the cycle is made. It relies on the binding
        // above.
        cycle().SetSelectedCategory(gameplay::CategoryID::Animals);
    }
    // Members declared after the world are destroyed before it. Shutting the world down first lets
    // its objects go while the container, tweens and fakes they may use still exist.
    ~ControllerRig() { world.Shutdown(); }

    gameplay::CurrentCycle& cycle() { return container.Resolve<gameplay::CurrentCycle>(); }

    // The controller with the stub gameplay, started (its first frame has run).
    // The template is for the selected category unless another is named.
    gameplay::BaseGameplayController&
    Start(bool withCutScene = false, gameplay::CategoryID templateCategory = gameplay::CategoryID::None) {
        // The controller needs its services, template list and scene objects before its first
        // frame, so everything is set here and the frame comes last.
        engine::GameObject& o = world.CreateObject("GameplayController");
        auto& c = o.AddComponent<gameplay::BaseGameplayController>();
        c.Inject(container);
        // None stands for "the selected category". Passing another one leaves the selected
        // category without a template, which is how a test reaches that failure.
        c.CategoriesGameplay().push_back(
            {templateCategory == gameplay::CategoryID::None ? cycle().SelectedCategory() : templateCategory,
             "Test/Gameplay"});
        engine::GameObject& cam = world.CreateObject("Camera");
        // The progress bar and the other optional scene object are left out as null: the stub
        // gameplay ignores what it is given.
        c.SetSceneObjects(&cam.AddComponent<engine::Camera>(), nullptr, nullptr);
        if (withCutScene) c.SetCutScene(&cutScene);
        controller = &c;
        Frames(1);
        return c;
    }
    // Usable only after Start, because it goes through the controller pointer. Gives null if the
    // controller has no gameplay, for example when no template matched.
    StubGameplay* Gameplay() { return dynamic_cast<StubGameplay*>(controller->Gameplay()); }
    void Frames(int n) { testsupport::StepWithTweens(world, tweens, n); }
    // Rounds to the nearest whole frame at 60 per second, so 1.3 gives 78. Without the added half,
    // a product just under a whole number would lose a frame.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // The popups the controller opened are closed, oldest first, until none is left.
    void ClosePopups() {
        // The action is copied out and removed before it runs. It may open another popup, which
        // adds to this list and would invalidate a reference into it. The loop then closes that
        // one too.
        while (!popups.pending.empty()) {
            auto action = popups.pending.front();
            popups.pending.erase(popups.pending.begin());
            action();
        }
    }

    // Tells apart the folders of rigs made in one process, where the process id is the same. A
    // test that builds a rig for each table row needs this.
    static int& Counter() {
        static int n = 0;
        return n;
    }

private:
    // Removed after the store has flushed into it.
    struct Folder {
        std::filesystem::path path;
        // The error code keeps a failed removal from throwing out of a destructor, which would end
        // the program.
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    // Also stores the path in `_folder`, which is what gets it removed later.
    std::filesystem::path MakeFolder() {
        _folder.path =
            std::filesystem::temp_directory_path() /
            ("murrel-controller-" + std::to_string(::getpid()) + "-" + std::to_string(Counter()++));
        std::filesystem::create_directories(_folder.path);
        return _folder.path / "prefs.sqlite";
    }
    // Declared before the path, whose initialiser writes into it, and before the store. Being
    // destroyed after both, it removes the folder only once the database is closed.
    Folder _folder;
    std::filesystem::path _dbPath = MakeFolder();

public:
    // Has to stay above the fakes below, which keep references to its log.
    Fakes fakes;
    engine::World world;
    engine::PreferenceStore prefs;
    engine::TweenEngine tweens;
    engine::Container container{&world};
    Fakes::Changer changer;
    Fakes::Popups popups;
    Fakes::Ads ads;
    Fakes::Internet internet;
    Fakes::Content content;
    Fakes::Menu menu;
    Fakes::BigIcon icon;
    Fakes::Push push;
    Fakes::Rate rate;
    Fakes::CutScene cutScene;
    gameplay::GameplayItemsConfig items;
    // Belongs to its object in the world and not to the rig. Null until Start has run.
    gameplay::BaseGameplayController* controller = nullptr;
};

} // namespace leveltest
