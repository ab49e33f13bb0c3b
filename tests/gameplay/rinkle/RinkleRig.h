/*
 * Builds a playable hopping level for a test and drives it by hand. The constructor writes the
 * voice clips, fills a child container with the services the level is given, sets the category and
 * instantiates that category's prefab; Start then hands the level its camera and bar and begins
 * play. Frames steps the world, audio and tweens together by sixtieths of a second. Tests act
 * through Tap and read the outcome from the completion count, the background's log and the board.
 */
#pragma once
#include "engine/Container.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/progress/ItemsProgressBar.h"
#include "gameplay/rinkle/RinkleGameController.h"
#include "gameplay/rinkle/RinkleGorvel.h"
#include "gameplay/rinkle/RinkleHexagon.h"
#include "gameplay/scenes/RinkleTemplates.h"
#include "gameplay/tutorial/IBackgroundTutorial.h"
#include "gameplay/voice/VoiceRig.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "BuildPaths.h"

namespace rinkletest {

// Keeps the calls in order, so a test can tell a right answer followed by a wrong one from the
// reverse.
struct Background : gameplay::IBackgroundTutorial {
    void RightAction() override { log.push_back("right"); }
    void WrongAction() override { log.push_back("wrong"); }
    std::vector<std::string> log;
};

// The hopping level of the shipped item sets and board, on the real sound service and phrase queue, with
// the praise and comment phrases as clips; frames run tweens and audio as the engine's frame does.
class RinkleRig {
public:
    // The clips are written inside the initializer list because the sound rig in _voices takes the
    // folder in its own constructor, before this body runs.
    explicit RinkleRig(gameplay::CategoryID category = gameplay::CategoryID::Colors, int sub = 2)
        : _voices(Written(_folder)), _tweens(_voices.rig.World()),
          _rightWrong(_voices.voice, _voices.rig.Sounds()) {
        engine::World& w = World();
        // The parser throws when the file cannot be opened or is not valid JSON, so a bad path
        // fails here and not later in the level.
        _config = gameplay::GameplayItemsConfig::FromJson(nlohmann::json::parse(
            std::ifstream(std::string(GAME_SOURCE_RESOURCES) + "/Gameplay/Config.json")));
        gameplay::RinkleTemplates::Register(w, *_config);
        _voices.rig.LoadLevel(core::LevelId::Rinkle);
        _scene = _voices.rig.Container().CreateChild();
        _scene->Bind<engine::TweenEngine>().FromInstance(_tweens);
        _scene->Bind<gameplay::MurrelVoiceManager>().FromInstance(_voices.voice);
        _scene->Bind<gameplay::RightWrongVoiceController>().FromInstance(_rightWrong);
        _scene->Bind<gameplay::IBackgroundTutorial>().FromInstance(background);
        _scene->Bind<gameplay::GameplayItemsConfig>().FromInstance(*_config);
        _scene->Bind<gameplay::CurrentCycle>()
            .FromFactory([this](engine::Container&) {
                return std::make_unique<gameplay::CurrentCycle>(_voices.rig.Changer(), _voices.rig.Prefs());
            })
            .AsSingle();
        // The cycle is bound as a single instance, so the values set here are the ones later
        // resolved from this container. They are set before the level is instantiated from it.
        Cycle().SetSelectedCategory(category);
        Cycle().SetSelectedSubcategory(sub);
        engine::GameObject& cam = w.CreateObject("Camera");
        cam.GetTransform().SetLocalPosition({0, 0, -10});
        _camera = &cam.AddComponent<engine::Camera>();
        _camera->SetOrthographicSize(5);
        _bar = &gameplay::RinkleTemplates::MakeProgressBar(w, *_scene, *_camera);
        auto made = w.Instantiate(gameplay::RinkleTemplates::GameplayPath(static_cast<int>(category)),
                                  nullptr, *_scene);
        level = made->GetComponent<gameplay::RinkleGameController>();
        // A count and not a flag, so a level that completes twice shows up as 2.
        completion = level->OnGameplayComplete.Subscribe([this] { ++completed; });
    }
    // Leaves the level's scene and runs frames while the container, tweens and config are still
    // alive, since members are destroyed only after this body.
    ~RinkleRig() {
        World().LoadScene("Logo");
        Frames(2);
    }

    engine::World& World() { return _voices.rig.World(); }
    gameplay::CurrentCycle& Cycle() { return _scene->Resolve<gameplay::CurrentCycle>(); }
    gameplay::GameplayItemsConfig& Config() { return *_config; }
    gameplay::MurrelVoiceManager& Voice() { return _voices.voice; }
    gameplay::ItemsProgressBar& Bar() { return *_bar; }

    // Only this path of the board (indexes into the board's places), then the level's start.
    void Start(const std::vector<int>& path) {
        // An empty list keeps the shipped paths. Otherwise {2, 0, 1} leaves a single path through
        // places 2, 0 and 1 in that order; indexes are not range checked.
        if (!path.empty()) {
            gameplay::RinklePath only;
            for (int i : path)
                only.Path.push_back(level->HexagonsWPs()[static_cast<std::size_t>(i)]);
            level->RinklesPaths() = {only};
        }
        level->Initialize(*_camera, _bar);
        level->StartGameplay();
        Frames(1);
    }
    void Frames(int n) {
        engine::FrameParts parts;
        parts.audio = &_voices.rig.Audio();
        parts.tweens = &_tweens;
        for (int i = 0; i < n; ++i)
            engine::RunFrame(World(), 1.0 / 60.0, parts);
    }
    // Rounds to the nearest whole frame: 0.35 s is 21 frames, and 0.01 s (0.6 of a frame) is 1.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // The hexagon on a board place (by index).
    gameplay::RinkleHexagon* At(int place) {
        // Null when the place itself is gone or has no hexagon under it.
        auto* p = level->HexagonsWPs()[static_cast<std::size_t>(place)].Get();
        return p ? p->GetComponentInChildren<gameplay::RinkleHexagon>(true) : nullptr;
    }
    // Gives -1 for an object that is not a place of the board.
    int PlaceIndex(const engine::GameObject* place) {
        for (std::size_t i = 0; i < level->HexagonsWPs().size(); ++i)
            if (level->HexagonsWPs()[i].Get() == place) return static_cast<int>(i);
        return -1;
    }
    // A tap as the hexagon's button takes it: its click, then its action.
    void Tap(int place) { At(place)->Owner().GetComponent<engine::UIItem>()->SimulateClick(); }

    Background background;
    gameplay::RinkleGameController* level = nullptr;
    int completed = 0;
    engine::Subscription completion;

private:
    static const voicetest::SoundFolder& Written(const voicetest::SoundFolder& folder) {
        voicetest::WriteVoices(folder);
        return folder;
    }
    // Declared before _voices, which is built from it; members are initialized in this order.
    voicetest::SoundFolder _folder;
    voicetest::DirectVoices _voices;
    engine::TweenEngine _tweens;
    gameplay::RightWrongVoiceController _rightWrong;
    // The container holds this object by reference, so it is declared first and therefore
    // destroyed after it.
    std::unique_ptr<gameplay::GameplayItemsConfig> _config;
    std::unique_ptr<engine::Container> _scene;
    engine::Camera* _camera = nullptr;
    gameplay::ItemsProgressBar* _bar = nullptr;
};

} // namespace rinkletest
