/*
 * Carries one scene change from request to finish. StartLoadLevel locks out further requests and
 * may wait for the load screen, LoadLevel asks the world for the scene, and the world's
 * SceneLoaded event unlocks and takes the screen down.
 */
#include "core/scenes/LevelChanger.h"

#include "core/scenes/LoadscreenManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace core {

LevelChanger::LevelChanger(engine::World& world, LoadscreenManager* loadscreen)
    : _world(world), _loadscreen(loadscreen) {
    _sceneLoaded = _world.SceneLoaded.Subscribe([this](const engine::Scene& scene) { OnLevelLoaded(scene); });
}

LevelId LevelChanger::CurrentLevel() const {
    return ParseLevelId(_world.ActiveScene().Name()).value_or(LevelId::Logo);
}

void LevelChanger::StartLoadLevel(LevelId level, bool withLoadScreen) {
    if (_isLoadingStarted) return;
    // Locked before the show, so a second request made while the screen is still appearing is
    // dropped.
    _isLoadingStarted = true;
    if (withLoadScreen) {
        OnLoadScreenShow.Raise();
        if (auto* screen = _loadscreen.Get()) {
            engine::Ref<LevelChanger> self(this);
            screen->Show(level, [self, level] {
                if (self) self->LoadLevel(level);
            });
            return;
        }
    }
    LoadLevel(level);
}

void LevelChanger::LoadLevel(LevelId level) {
    // Read before the load, while the old scene is still active: going from MainMenu to Painting
    // stores MainMenu.
    _previousScene = CurrentLevel();
    OnStartLoad.Raise(level);
    if (!_world.LoadScene(LevelName(level))) {
        // Every level has a scene; if one is missing the run must not stay locked in "loading".
        engine::LogError("LevelChanger", "no scene for level " + std::string(LevelName(level)));
        _isLoadingStarted = false;
        // Nor behind a load screen that nothing will take down.
        HideLoadscreen();
    }
}

void LevelChanger::OnLevelLoaded(const engine::Scene&) {
    // Unlocked before OnEndLoad, so a listener may start the next load from its handler.
    _isLoadingStarted = false;
    HideLoadscreen();
    OnEndLoad.Raise(CurrentLevel());
}

void LevelChanger::HideLoadscreen() {
    // The hide waits before its callback, so OnLoadScreenHide is raised separately from OnEndLoad,
    // which does not wait for it.
    if (auto* screen = _loadscreen.Get(); screen && screen->IsLoadScreenShowed())
        screen->Hide([self = engine::Ref<LevelChanger>(this)] {
            if (self) self->OnLoadScreenHide.Raise();
        });
}

} // namespace core
