/*
 * Builds the object that carries the popup stack and registers that builder as a world template.
 * The root stands at the popup stage, the camera hangs under it, and the dummy under the camera is
 * both the backdrop picture and the touch blocker. PopupCamera is set up with those parts first,
 * because PopupManager takes it in its own setup.
 */
#include "core/popups/PopupsCameraTemplate.h"

#include "core/popups/ICreditsPage.h"
#include "core/popups/PopupCamera.h"
#include "core/popups/PopupManager.h"
#include "core/popups/PopupStage.h"
#include "core/popups/TextureUniversalSprite.h"
#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "engine/tween/TweenEngine.h"

namespace core {
namespace {

// Wide and tall enough to cover the popup camera's view at any aspect.
constexpr float DummyWorldSize = 400.0f;

engine::GameObject& BuildPopupsCamera(engine::World& world, engine::Transform* parent, engine::Container& c) {
    engine::GameObject& root = world.CreateObject("PopupsCamera", parent);
    root.GetTransform().SetLocalPosition(PopupStage::Place);

    engine::GameObject& cameraObject = world.CreateObject("Camera", &root.GetTransform());
    cameraObject.GetTransform().SetLocalPosition({0, 0, PopupStage::CameraZ});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetDepth(PopupStage::CameraDepth);
    // Clearing nothing keeps what the scene cameras have already drawn visible around and behind a
    // popup.
    camera.SetClearFlags(engine::CameraClearFlags::Nothing);
    camera.SetOrthographicSize(PopupStage::OrthographicSize);
    // The credits page draws through a clipped camera of its own.
    camera.SetCullingMask(~(1u << ICreditsPage::CreditsLayer));
    // The 1536 reference pixels of height match the 2 * 7.68 = 15.36 units above, 100 pixels a
    // unit.
    camera.SetResolutionOverride(
        {PopupStage::ReferenceWidth, PopupStage::ReferenceHeight, engine::CameraAutoScale::FitHeight, 1.0f});

    engine::GameObject& dummy = world.CreateObject("Dummy", &cameraObject.GetTransform());
    // The dummy is a child of the camera, so the camera's own z is taken off: 95 - (-10) = 105
    // here puts it at 95 measured from the root.
    dummy.GetTransform().SetLocalPosition({0, 0, PopupStage::DummyZ - PopupStage::CameraZ});
    auto& sprite = dummy.AddComponent<engine::TextureRenderer>();
    sprite.SetSurface(engine::MakeSolid(4, 4, {0.05f, 0.07f, 0.16f, 1.0f}));
    // Four pixels at 4 / 400 = 0.01 pixels a unit stretch the tiny texture over 400 units, the
    // collider's size.
    sprite.SetPixelsPerUnit(4.0f / DummyWorldSize);
    auto& universal = dummy.AddComponent<TextureUniversalSprite>(c.Resolve<engine::TweenEngine>());
    auto& collider = dummy.AddComponent<engine::BoxCollider>(engine::Vec3{DummyWorldSize, DummyWorldSize, 0});
    // Off from the start, so the empty stack blocks no touches; PopupCamera receives the collider
    // below.
    collider.SetEnabled(false);
    // Colliders block touches only where an item takes them.
    dummy.AddComponent<engine::UIItem>();

    auto& popupCamera = root.AddComponent<PopupCamera>();
    popupCamera.Setup(c.Resolve<engine::TweenEngine>(), cameraObject, camera, universal, collider);
    auto& manager = root.AddComponent<PopupManager>();
    manager.Setup(popupCamera, c.TryResolve<LevelChanger>(), c.TryResolve<SoundManager>());
    return root;
}

} // namespace

void RegisterPopupsCameraTemplate(engine::World& world) {
    world.RegisterTemplate(std::string(PopupsCameraTemplatePath), BuildPopupsCamera);
}

} // namespace core
