/*
 * Keeps one table of scenes outside the level chain and derives the lookup, the name list and the
 * registration from it, so the three cannot disagree. Registered builders bind voice and popups,
 * add a back key unless the scene brings its own, and then call the table's build function.
 */
#include "app/scenes/StandaloneScenes.h"

#include "app/scenes/SceneBackKey.h"
#include "core/install/CommonPopupInstaller.h"
#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "gameplay/install/VoiceInstaller.h"
#include "core/scenes/TemplateScene.h"
#include "gameplay/minigames/MiniGameScenes.h"

namespace app {
namespace {

// One line per scene; a new standalone scene only adds its line here.
constexpr StandaloneScene Scenes[] = {
    {gameplay::MiniGameScenes::BubbleDragAndDropExample, &gameplay::MiniGameScenes::BuildBubbleDragAndDropExample},
    {gameplay::MiniGameScenes::FruitSlicingExample, &gameplay::MiniGameScenes::BuildFruitSlicingExample},
    {gameplay::MiniGameScenes::PointsConnectionExample, &gameplay::MiniGameScenes::BuildPointsConnectionExample},
    {gameplay::MiniGameScenes::ShapeColoringExample, &gameplay::MiniGameScenes::BuildShapeColoringExample},
    {core::scenes::TemplateScene::SceneName, &core::scenes::TemplateScene::Build, true},
};

} // namespace

// The span views a constant static array, so it and pointers into it stay valid for the whole run.
std::span<const StandaloneScene> StandaloneScenes() {
    return Scenes;
}

// Needs an exact, case-sensitive match and returns null for an unknown name.
const StandaloneScene* FindStandaloneScene(std::string_view name) {
    for (const StandaloneScene& scene : StandaloneScenes())
        if (scene.name == name) return &scene;
    return nullptr;
}

std::string StandaloneSceneNames() {
    std::string names;
    for (const StandaloneScene& scene : StandaloneScenes()) {
        // The separator goes before every name but the first, so one name gives "A" and two give
        // "A, B".
        if (!names.empty()) names += ", ";
        names += scene.name;
    }
    return names;
}

void RegisterStandaloneScenes(engine::World& world) {
    for (const StandaloneScene& scene : StandaloneScenes()) {
        auto build = scene.build;
        const bool ownBackKey = scene.ownBackKey;
        world.RegisterScene(std::string(scene.name), [build, ownBackKey, &world](engine::Scene&, engine::Container& c) {
            gameplay::VoiceInstaller::Install(c);
            core::CommonPopupInstaller::Install(c);
            if (!ownBackKey) SceneBackKey::InstallBackToMenu(world, c);
            build(world, c);
        });
    }
}

} // namespace app
