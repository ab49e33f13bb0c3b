#pragma once
#include "core/scenes/LevelId.h"
#include "engine/Event.h"
#include "engine/Trackable.h"

namespace engine {
class Scene;
class World;
} // namespace engine

namespace core {

class LoadscreenManager;

// The one scene switcher of the run: one load at a time, optionally behind the load screen.
class LevelChanger : public engine::Trackable {
public:
    // loadscreen may be null: scene changes then run without one.
    LevelChanger(engine::World& world, LoadscreenManager* loadscreen);
    ~LevelChanger() override = default;

    engine::Event<LevelId> OnStartLoad;
    engine::Event<LevelId> OnEndLoad;
    engine::Event<> OnLoadScreenShow;
    engine::Event<> OnLoadScreenHide;

    bool IsLoadingStarted() const { return _isLoadingStarted; }
    LevelId PreviousScene() const { return _previousScene; }
    void SetPreviousScene(LevelId level) { _previousScene = level; }
    // The active scene's name read as a level (Logo while no level scene is active).
    LevelId CurrentLevel() const;

    // Dropped while a load runs: no event, no queueing.
    virtual void StartLoadLevel(LevelId level, bool withLoadScreen);

protected:
    virtual void OnLevelLoaded(const engine::Scene& scene);
    virtual void LoadLevel(LevelId level);

private:
    // Takes a shown load screen down; OnLoadScreenHide follows once it is gone.
    void HideLoadscreen();

    engine::World& _world;
    engine::Ref<LoadscreenManager> _loadscreen;
    bool _isLoadingStarted = false;
    LevelId _previousScene = LevelId::Logo;
    engine::Subscription _sceneLoaded;
};

} // namespace core
