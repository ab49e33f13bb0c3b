/*
 * Builds a small demonstration scene entirely in code. Build makes two cameras that split the
 * layers between them, then the scene controller, the ground and the interface tree, and finally
 * binds the results in the scene's container. The helpers above it draw through one shared
 * PopupArt and parent their widgets under the UI object, so the layer pass that follows them
 * reaches every widget. The back button takes the controller's address, so the controller has to
 * be made first.
 */
#include "core/scenes/TemplateScene.h"

#include "core/install/BackButtonInstaller.h"
#include "core/popups/PopupArt.h"
#include "core/scenes/BackButton.h"
#include "core/scenes/SceneCameras.h"
#include "core/scenes/TemplateSceneArrowPicker.h"
#include "core/scenes/TemplateSceneController.h"
#include "core/scenes/TemplateSceneInstaller.h"
#include "core/scenes/TemplateSceneUiController.h"
#include "core/ui/RadioButton.h"
#include "core/ui/RadioGroup.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"
#include "engine/text/Label.h"
#include "engine/render/TextureRenderer.h"

#include <array>
#include <vector>

namespace core::scenes {

namespace {

using P = PopupPalette;

constexpr float CameraSize = 5; // 10 units of height on every screen
constexpr engine::Color Background{0.86f, 0.93f, 0.98f};

// Sets the layer object by object down the tree; whatever is parented under root after the call
// keeps its own layer.
void SetLayerInChildren(engine::Transform& root, int layer) {
    root.Owner().SetLayer(layer);
    for (int i = 0; i < root.ChildCount(); ++i)
        SetLayerInChildren(root.GetChild(i), layer);
}

// The name doubles as the tag. A camera of higher depth draws later, so one that does not clear
// lays its picture over the earlier one.
BaseSceneCamera& MakeCamera(engine::World& world, const char* name, float depth, std::uint32_t mask, bool clears) {
    engine::GameObject& object = world.CreateObject(name);
    object.SetTag(name);
    object.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(CameraSize);
    camera.SetDepth(depth);
    camera.SetCullingMask(mask);
    camera.SetBackgroundColor(Background);
    if (!clears) camera.SetClearFlags(engine::CameraClearFlags::Nothing);
    return object.AddComponent<BaseSceneCamera>(&camera);
}

engine::GameObject* Caption(PopupArt& art, engine::Transform& parent, engine::Vec2 at, const char* text, float size) {
    return art.Label(parent, at, text, PopupArt::LabelStyle{.size = size, .color = P::Ink}, PopupArt::Content);
}

// A pill that reads as chosen: the button's own face stays under it.
engine::GameObject& ChosenLook(PopupArt& art, engine::Transform& button, engine::Vec2 size, const char* text) {
    engine::GameObject& chosen = art.World().CreateObject("Activated", &button);
    // Half the height rounds the ends fully: a pill 1.0 high gets a radius of 0.5.
    const float radius = size.y / 2;
    art.RoundedRect(chosen.GetTransform(), {0, 0}, size, radius, P::Sun, P::SunEdge, 0.12f, PopupArt::Buttons + 5,
                    "Face");
    art.Label(chosen.GetTransform(), {0, 0.02f}, text,
              PopupArt::LabelStyle{.size = 0.5f, .color = P::White, .outline = 0.04f, .outlineColor = P::SunEdge},
              PopupArt::Buttons + 7);
    // Starts hidden, so the button's own face shows until something activates this object.
    chosen.SetActive(false);
    return chosen;
}

void BuildRadioGroup(PopupArt& art, engine::Transform& ui) {
    Caption(art, ui, {0, 1.75f}, "Radio group", 0.45f);
    constexpr std::array<const char*, 3> names{"Small", "Medium", "Large"};
    constexpr engine::Vec2 size{2.6f, 1.0f};
    std::vector<RadioButton*> buttons;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Centres the row on x = 0: indices 0, 1 and 2 give -2.9, 0 and 2.9, and pills 2.6 wide
        // leave gaps of 0.3. The 1.0 is the middle index of three names, so another count needs
        // another value.
        const float x = (static_cast<float>(i) - 1.0f) * 2.9f;
        engine::GameObject& body =
            art.ButtonBody(ui, {x, 0.8f}, size, P::Pebble, P::PebbleEdge, names[i], 0.5f, PopupArt::Buttons,
                           std::string("Radio") + names[i]);
        engine::GameObject& chosen = ChosenLook(art, body.GetTransform(), size, names[i]);
        buttons.push_back(&body.AddComponent<RadioButton>(nullptr, &chosen));
    }
    art.World().CreateObject("RadioGroup", &ui).AddComponent<RadioGroup>(buttons, 1);
}

// A round arrow button with a large sign: the body's own label would shrink a sign to its straight part.
engine::GameObject& ArrowButton(PopupArt& art, engine::Transform& parent, float x, engine::Color fill,
                                engine::Color edge, const char* sign, const char* name) {
    engine::GameObject& body =
        art.ButtonBody(parent, {x, 0}, {1.3f, 1.3f}, fill, edge, "", 0, PopupArt::Buttons, name);
    art.Label(body.GetTransform(), {0, 0.06f}, sign,
              PopupArt::LabelStyle{.size = 1.1f, .color = P::White, .outline = 0.06f, .outlineColor = edge},
              PopupArt::Buttons + 4);
    return body;
}

void BuildArrowPicker(PopupArt& art, engine::Transform& ui) {
    Caption(art, ui, {0, -0.9f}, "Arrow picker", 0.45f);
    engine::GameObject& picker = art.World().CreateObject("ArrowPicker", &ui);
    picker.GetTransform().SetLocalPosition({0, -2.0f, 0});
    art.RoundedRect(picker.GetTransform(), {0, 0}, {2.2f, 1.3f}, 0.35f, P::Paper, P::PaperEdge, 0.1f,
                    PopupArt::Content);
    engine::GameObject* value = art.Label(picker.GetTransform(), {0, 0.02f}, "0",
                                          PopupArt::LabelStyle{.size = 0.75f, .color = P::Ink}, PopupArt::Content + 2);
    // The frame reaches 1.1 to each side and an arrow 1.3 wide centred at 2.2 starts at 1.55,
    // which leaves a gap of 0.45.
    engine::GameObject& down = ArrowButton(art, picker.GetTransform(), -2.2f, P::Coral, P::CoralEdge, "\u2212", "ValueDown");
    engine::GameObject& up = ArrowButton(art, picker.GetTransform(), 2.2f, P::Leaf, P::LeafEdge, "+", "ValueUp");
    // When no label object was made, the picker is given a null label.
    picker.AddComponent<TemplateSceneArrowPicker>(down.GetComponent<engine::UIItem>(), up.GetComponent<engine::UIItem>(),
                                                  value ? value->GetComponentInChildren<engine::Label>(true) : nullptr);
}

} // namespace

void TemplateScene::Build(engine::World& world, engine::Container& c) {
    // Layer 5 gives the mask 32. The main camera takes the complement, so an object on any one
    // layer is in the mask of exactly one of the two cameras.
    const std::uint32_t uiMask = 1u << UiLayer;
    BaseSceneCamera& mainCamera = MakeCamera(world, "MainCamera", 0, ~uiMask, true);
    BaseSceneCamera& uiCamera = MakeCamera(world, "UiCamera", 1, uiMask, false);
    auto& cameras = world.CreateObject("SceneCameras").AddComponent<SceneCameras>(&mainCamera, &uiCamera);
    cameras.Inject(c);

    auto& controller = world.CreateObject("TemplateSceneController").AddComponent<TemplateSceneController>();
    controller.Inject(c);

    PopupArt art(world, c);
    engine::GameObject& ground = world.CreateObject("Ground");
    // Spans y from -5.4 to -3.0, past the lower screen edge at -5. A width of 40 fills a view 10
    // units high up to an aspect ratio of 4:1.
    art.RoundedRect(ground.GetTransform(), {0, -4.2f}, {40, 2.4f}, 0, {0.72f, 0.87f, 0.62f});
    art.Label(ground.GetTransform(), {0, 3.6f}, "Template scene",
              PopupArt::LabelStyle{.size = 0.8f, .color = P::Ink, .outline = 0.05f, .outlineColor = P::White}, 1);

    engine::GameObject& uiRoot = world.CreateObject("UI");
    engine::GameObject& anchorObject = world.CreateObject("TopLeft", &uiRoot.GetTransform());
    auto& anchor = anchorObject.AddComponent<engine::CameraAnchor>();
    anchor.SetAnchorPoint(engine::AnchorPoint::UpperLeft);
    anchor.SetAnchorOffsetPixels({110, -80});
    // The corner is that of the interface camera, the one that draws this button.
    anchor.SetAnchorCamera(uiCamera.Camera());
    engine::GameObject& back = art.ButtonBody(anchorObject.GetTransform(), {0, 0}, {1.7f, 1.0f}, P::Sky, P::SkyEdge,
                                              "Back", 0.45f, PopupArt::Buttons, "BackButton");
    back.AddComponent<BackButton>(&controller).Inject(c);
    BuildRadioGroup(art, uiRoot.GetTransform());
    BuildArrowPicker(art, uiRoot.GetTransform());
    // Has to follow the builders: a widget added under UI later would keep its own layer, and on
    // any layer but UiLayer the main camera would draw it, beneath the interface.
    SetLayerInChildren(uiRoot.GetTransform(), UiLayer);

    auto& ui = uiRoot.AddComponent<TemplateSceneUiController>(&uiRoot.GetTransform(),
                                                              std::vector<engine::CameraAnchor*>{&anchor});
    // The installer is a temporary that ends with this statement; the cameras and both controllers
    // it is given are components of world objects.
    TemplateSceneInstaller(cameras, controller, ui).InstallBindings(c);
    BackButtonInstaller::Install(c, back.GetComponent<engine::UIItem>(), nullptr);
}

} // namespace core::scenes
