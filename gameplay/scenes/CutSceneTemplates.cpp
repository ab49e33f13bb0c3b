/*
 * Builds the objects of a cut-scene under one root and wires them into a controller, which is
 * returned. The camera comes before the prompt because the prompt's anchor needs it, and the
 * controller comes last because it takes pointers to the rest. The new camera starts disabled and
 * the scene's own cameras are only handed on, so building alone does not change what is on screen.
 */
#include "gameplay/scenes/CutSceneTemplates.h"

#include "core/popups/PopupArt.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"
#include "engine/render/TextureRenderer.h"
#include "engine/render/VideoRenderer.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/cutscene/CutSceneController.h"
#include "gameplay/scenes/LevelArt.h"

namespace gameplay {

CutSceneController& CutSceneTemplates::Build(engine::World& world, engine::Container& c,
                                             std::vector<engine::Camera*> sceneCameras) {
    // Far to the side of the level, so the cut-scene camera sees nothing else.
    constexpr engine::Vec3 Where{200, 0, 0};
    engine::GameObject& root = world.CreateObject("CutScene");
    root.GetTransform().SetLocalPosition(Where);

    engine::GameObject& cameraObject = world.CreateObject("CutSceneCamera", &root.GetTransform());
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // An orthographic size is half the visible height, so a surface ReferenceHeight tall fills the
    // view from top to bottom.
    camera.SetOrthographicSize(CutSceneController::ReferenceHeight / 2);
    camera.SetResolutionOverride({1280, 720, engine::CameraAutoScale::FitHeight, 1});
    camera.SetBackgroundColor({0, 0, 0, 1});
    camera.SetDepth(40);
    camera.SetEnabled(false);

    engine::GameObject& surfaceObject = world.CreateObject("VideoSurface", &root.GetTransform());
    auto& surface = surfaceObject.AddComponent<engine::VideoRenderer>();
    surface.SetFullScreen(false);
    surface.SetQuadSize({CutSceneController::ReferenceWidth, CutSceneController::ReferenceHeight});

    // The skip prompt: a play-forward sign on a soft pill, the same in every language.
    engine::GameObject& prompt = world.CreateObject("SkipPrompt", &root.GetTransform());
    // One unit nearer to the camera than the video surface, which stays at z 0, so the prompt
    // stands in front of the picture.
    prompt.GetTransform().SetLocalPosition({0, 0, -1});
    auto& anchor = prompt.AddComponent<engine::CameraAnchor>();
    anchor.SetAnchorPoint(engine::AnchorPoint::LowerRight);
    // Counted from the lower right corner: 110 pixels to the left and 70 up.
    anchor.SetAnchorOffsetPixels({-110, 70});
    anchor.SetAnchorCamera(&camera);
    core::PopupArt art(world, c);
    // Plain pointers to renderers that belong to the created objects; the controller gets the list
    // so that it can treat pill and sign as one prompt.
    std::vector<engine::Renderer*> promptParts;
    promptParts.push_back(&art.RoundedRect(prompt.GetTransform(), {0, 0}, {1.2f, 0.6f}, 0.3f,
                                           {1, 1, 1, 0.85f}, LevelArt::Ink, 0.04f, 10, "PromptBack"));
    // Without a text renderer the prompt is a bare pill and the list holds one part.
    if (auto* text = c.TryResolve<engine::TextRenderer>()) {
        engine::GameObject& labelObject = world.CreateObject("PromptText", &prompt.GetTransform());
        labelObject.GetTransform().SetLocalPosition({0, 0, -0.1f});
        auto& label = labelObject.AddComponent<engine::Label>(*text);
        label.SetText("\u25B6\u25B6");
        label.SetFontSize(0.34f);
        label.SetColor(LevelArt::Ink);
        // One above the pill's order of 10, so the sign is drawn over it.
        label.SetSortingOrder(11);
        promptParts.push_back(&label);
    }

    engine::GameObject& object = world.CreateObject("CutSceneController", &root.GetTransform());
    auto& controller = object.AddComponent<CutSceneController>();
    controller.Inject(c);
    controller.SetClips(DefaultClip, RuClip);
    controller.SetSceneObjects(&surface, std::move(promptParts), &camera, std::move(sceneCameras));
    return controller;
}

} // namespace gameplay
