/*
 * Builds the connect-the-dots example scene and the parts the examples share. BuildCommon goes
 * first and returns the camera the figure needs later; then the controller is made, and MakeFigure
 * instantiates a figure chosen from the item-set table. The figure is handed to the controller
 * last; without one the scene keeps its camera and an idle controller.
 */
#include "gameplay/minigames/MiniGameScenes.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/minigames/PointsConnectionDemoController.h"
#include "gameplay/painting/PaintingPointsConnectionSet.h"
#include "gameplay/scenes/LevelScene.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/TutorialInstaller.h"

namespace gameplay {
namespace {

constexpr const char* Tag = "MiniGameScenes";

// The first figure of the painting sets: the example draws one the levels draw too.
engine::GameObject* MakeFigure(engine::World& world, engine::Container& c) {
    auto* config = c.TryResolve<GameplayItemsConfig>();
    if (!config) {
        engine::LogError(Tag, "no item-set table: the example has no figure");
        return nullptr;
    }
    for (const auto& record : config->Records()) {
        // Records of other levels and painting records without additional items are passed over.
        // The first that fits decides the result: if its template fails, no later record is tried.
        if (record.LevelId != core::LevelId::Painting || record.StoredAdditionalItems().empty()) continue;
        const std::string path = record.ItemPath(record.StoredAdditionalItems().front());
        engine::Ref<engine::GameObject> made = world.Instantiate(path, nullptr, c);
        // The component is checked here, so the caller can use it on the returned object without a
        // null test.
        if (made && made->GetComponent<PaintingPointsConnectionSet>()) return made.Get();
        engine::LogError(Tag, "the template at " + path + " is no figure");
        // A wrong object is already in the world by now, so it has to be destroyed, not just
        // dropped.
        if (made) made->Destroy();
        return nullptr;
    }
    engine::LogError(Tag, "the item-set table has no painting figure");
    return nullptr;
}

} // namespace

engine::Camera& MiniGameScenes::BuildCommon(engine::World& world, engine::Container& c, const char* title) {
    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(LevelScene::CameraSize);
    camera.SetResolutionOverride({1280, 720, engine::CameraAutoScale::FitHeight, 1});
    camera.SetBackgroundColor({0.80f, 0.91f, 0.86f, 1});

    // The title is optional: without a text renderer the scene is built with no label.
    if (auto* text = c.TryResolve<engine::TextRenderer>()) {
        engine::GameObject& object = world.CreateObject("Title");
        // The orthographic size is half the view's height, so this is 0.6 units under the top
        // edge.
        object.GetTransform().SetLocalPosition({0, LevelScene::CameraSize - 0.6f, 0});
        auto& label = object.AddComponent<engine::Label>(*text);
        label.SetText(title);
        label.SetFontSize(0.5f);
        label.SetColor({0.17f, 0.24f, 0.42f, 0.8f});
    }

    auto& tutorial = world.CreateObject("TutorialController").AddComponent<BaseTutorialController>();
    tutorial.Inject(c);
    TutorialInstaller::Install(c, tutorial);
    return camera;
}

void MiniGameScenes::BuildPointsConnectionExample(engine::World& world, engine::Container& c) {
    engine::Camera& camera = BuildCommon(world, c, PointsConnectionExample);
    auto& controller = world.CreateObject("PointsConnectionDemoController").AddComponent<PointsConnectionDemoController>();
    // This may be null; the controller then ignores its keys but can still run the figure.
    controller.SetInputSystem(c.TryResolve<engine::InputSystem>());
    engine::GameObject* figure = MakeFigure(world, c);
    if (!figure) return;
    figure->GetTransform().SetLocalPosition({0, -0.3f, 0});
    auto* set = figure->GetComponent<PaintingPointsConnectionSet>();
    set->SetCamera(&camera);
    controller.SetPointsConnectionSet(set);
    controller.OnEndGame.Subscribe(controller, [] { engine::LogInfo(Tag, "the figure is drawn"); });
}

} // namespace gameplay
