#pragma once
#include "support/FirstStartAnswers.h"
#include "app/Game.h"
#include "core/scenes/LevelChanger.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/items/BaseClickItem.h"
#include "gameplay/level/BaseGameplayController.h"
#include "gameplay/level/ClickGameplayController.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include "BuildPaths.h"

namespace leveltest {

namespace fs = std::filesystem;

inline fs::path FreshDir(const std::string& name) {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() / ("murrel-level-" + name + "-" + std::to_string(::getpid()) +
                                                "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Whether the rect lies inside the other one (with a hair of slack for rounding).
inline bool Inside(const engine::Rect& r, const engine::Rect& view) {
    constexpr float e = 0.01f;
    return r.x >= view.x - e && r.y >= view.y - e && r.x + r.width <= view.x + view.width + e &&
           r.y + r.height <= view.y + view.height + e;
}

// The real game, headless, with its own data folder; taps go in as SDL touch events, the way a finger's do.
class LevelRig {
public:
    explicit LevelRig(int width = 1280, int height = 720, fs::path screenshots = {},
                      std::vector<fs::path> extraRoots = {}) {
        _data = FreshDir("data");
        // Past the start-up questions and the questionnaire, which wait for a parent on a first start.
        testsupport::AnswerFirstStart(_data);
        testsupport::HideDebugPanel(_data);
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = _data;
        o.width = width;
        o.height = height;
        o.screenshotsDir = std::move(screenshots);
        o.screenshotDelayFrames = 1 << 30; // shots only when asked
        o.drawOnlyScreenshots = true;      // and only those frames drawn
        if (!extraRoots.empty()) {
            o.resourceRoots = std::move(extraRoots);
            o.resourceRoots.push_back(GAME_SOURCE_RESOURCES);
            o.resourceRoots.push_back(GAME_BUILD_ASSETS);
        }
        _game = std::make_unique<app::Game>(o);
        _started = _game->Start();
    }
    ~LevelRig() {
        _game.reset();
        std::error_code ec;
        fs::remove_all(_data, ec);
    }

    bool Started() const { return _started; }
    app::Game& Game() { return *_game; }
    engine::World& World() { return _game->GetWorld(); }
    engine::Container& Container() { return _game->GetContainer(); }
    gameplay::CurrentCycle& Cycle() { return Container().Resolve<gameplay::CurrentCycle>(); }
    std::string SceneName() { return World().ActiveScene().Name(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            _game->RunFrame();
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            _game->RunFrame();
        }
        return done();
    }

    // The level of the category and sub-category, loaded and started.
    bool EnterFamiliarization(gameplay::CategoryID category, int subCategory) {
        Cycle().SetSelectedCategory(category);
        Cycle().SetSelectedSubcategory(subCategory);
        RunUntil([&] { return !Container().Resolve<core::LevelChanger>().IsLoadingStarted(); }, 600);
        Container().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Familiarization, true);
        return RunUntil(
            [&] { return SceneName() == "Familiarization" && Tapping() && Tapping()->CurrentItem(); }, 600);
    }

    gameplay::BaseGameplayController* Controller() {
        auto* object = World().ActiveScene().FindObject("GameplayController");
        return object ? object->GetComponent<gameplay::BaseGameplayController>() : nullptr;
    }
    gameplay::ClickGameplayController* Tapping() {
        auto* controller = Controller();
        return controller ? dynamic_cast<gameplay::ClickGameplayController*>(controller->Gameplay())
                          : nullptr;
    }
    engine::Camera* Camera() { return _game->GetEngine().MainCamera(); }

    // A finger down and, a frame later, up at a world point.
    void Tap(engine::Vec3 world) {
        const engine::Vec2 screen = Camera()->WorldToScreenPoint(world);
        Finger(SDL_FINGERDOWN, screen);
        Frames(1);
        Finger(SDL_FINGERUP, screen);
        Frames(1);
    }
    void Finger(Uint32 type, engine::Vec2 screen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = 1;
        e.tfinger.x = screen.x / static_cast<float>(World().ScreenWidth());
        e.tfinger.y = screen.y / static_cast<float>(World().ScreenHeight());
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
    }

    // Waits until the current item takes taps, then taps it; its name.
    std::string TapCurrentItem() {
        if (!Tapping()) return {};
        // The item before it finishes with its phrase, which the dummy audio driver plays in real time: a
        // fast build runs 300 frames before a short clip ends, so wait in real time too. The level may end
        // meanwhile, so it is looked up again every frame.
        const auto ready = [&] {
            auto* t = Tapping();
            return t && t->CurrentItem() && t->CurrentItem()->IsAvailable();
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int frames = 0; !ready(); ++frames) {
            if (!Tapping() || (frames >= 300 && std::chrono::steady_clock::now() > deadline)) return {};
            _game->RunFrame();
            if (frames >= 300) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        gameplay::BaseClickItem* item = Tapping()->CurrentItem();
        const std::string name = item->Owner().Name();
        Tap(item->GetTransform().Position());
        return name;
    }

private:
    fs::path _data;
    std::unique_ptr<app::Game> _game;
    bool _started = false;
};

} // namespace leveltest
