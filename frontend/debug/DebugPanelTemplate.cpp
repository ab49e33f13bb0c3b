/*
 * Builds the panel's whole object tree in code and registers that builder as a template. The root
 * carries the DebugPanel component, and under it sit the camera, the frame-rate meter, the overlay
 * log, the modules, the activation button and the panel object with the open control and the
 * panes. The tree is made first, then its pieces are handed to DebugPanel through Parts, and the
 * buttons that call the panel are wired last. The module list is still empty on return;
 * DebugPanel::Initialize fills it.
 */
#include "core/debug/RuntimeEnvironment.h"
#include "core/install/InstallerEnvironment.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/ScrollView.h"
#include "frontend/debug/AbstractDebugButton.h"
#include "frontend/debug/AnalyticsDebugModule.h"
#include "frontend/debug/AppInfoDebugModule.h"
#include "frontend/debug/DebugGameActions.h"
#include "frontend/debug/DebugInstaller.h"
#include "frontend/debug/DebugModuleView.h"
#include "frontend/debug/DebugPanel.h"
#include "frontend/debug/DebugPanelActivationButton.h"
#include "frontend/debug/DebugStyle.h"
#include "frontend/debug/FpsMetre.h"
#include "frontend/debug/SettingsDebugModule.h"
#include "frontend/debug/CustomExampleModule.h"
#include "frontend/debug/PopupsDebugModule.h"
#include "frontend/debug/ScenesDebugModule.h"

namespace frontend {
namespace {

// The layout, in the panel camera's units: 10 high, at least 13.33 wide (4:3) inside the safe area.
constexpr float ListWidth = 3.2f;
// The list covers x from -6.5 to -3.3 and the view from -3.1 to 6.5, leaving a gap of 0.2.
// Together they take 13 units, so the narrowest layout of 13.33 keeps about 0.17 free at each
// side.
constexpr float ListLeft = -6.5f;
constexpr float ViewLeft = -3.1f;
constexpr float ViewWidth = 9.6f;
// Both panes are 8.4 high and centred at y -0.65. The band from 3.55 up to the screen's top edge
// at 5 is left for the titles, the action strip and the Close button.
constexpr float Top = 3.55f;
constexpr float Bottom = -4.85f;

// Takes over the parent's layer at creation, so a parent must have its layer set before children
// are added; a later change does not reach them through here.
engine::GameObject& Child(engine::World& world, engine::GameObject& parent, const char* name, engine::Vec3 at = {}) {
    engine::GameObject& o = world.CreateObject(name, &parent.GetTransform());
    o.SetLayer(parent.Layer());
    o.GetTransform().SetLocalPosition(at);
    return o;
}

// Takes every press on the open panel's area, so none falls through to what is behind it.
void Swallow(engine::GameObject& o, engine::Vec2 size) {
    o.AddComponent<engine::BoxCollider>(engine::Vec3{size, 0});
    o.AddComponent<engine::UIItem>();
}

engine::GameObject& BuildDebugPanel(engine::World& world, engine::Transform* parent, engine::Container& c) {
    engine::TextRenderer& text = c.Resolve<engine::TextRenderer>();
    engine::InputSystem& input = c.Resolve<engine::InputSystem>();
    const core::RuntimeEnvironment environment = core::InstallerEnvironment(c);

    engine::GameObject& root = world.CreateObject("DebugPanel", parent);
    // Set before the first child is made, because the tree below copies it from parent to child.
    root.SetLayer(DebugStyle::PanelLayer);
    root.GetTransform().SetLocalPosition(DebugStyle::Place);

    engine::GameObject& cameraObject = Child(world, root, "Camera", {0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetDepth(DebugStyle::CameraDepth);
    // Nothing is cleared, so the game's picture stays visible around and behind the panel.
    camera.SetClearFlags(engine::CameraClearFlags::Nothing);
    camera.SetOrthographicSize(DebugStyle::OrthographicSize);
    // Draws the panel's own layer and leaves out whatever sits on the separate layers given to the
    // scroll views and the overlay log below.
    camera.SetCullingMask(1u << DebugStyle::PanelLayer);
    // An open panel blocks input, so without this its own buttons, Close among them, would stop
    // answering too.
    camera.SetKeepsInputWhenBlocked(true);

    // The frame-rate meter and the overlay log sit over the game whether the panel is open or not.
    engine::GameObject& fps = Child(world, root, "FpsMetre", {5.0f, 4.7f, 1});
    DebugStyle::Box(world, fps.GetTransform(), "Background", {3.2f, 0.45f}, {0, 0, 0, 0.6f});
    auto& fpsLabel = DebugStyle::Text(world, text, fps.GetTransform(), "Label", 3.0f, DebugStyle::Ink, {0, 0, -0.01f},
                                      0.26f, "Center");
    auto& metre = fps.AddComponent<FpsMetre>();
    metre.Setup(fpsLabel);
    // Starts hidden; the settings module is given the meter further down.
    fps.SetActive(false);

    engine::GameObject& overlay = Child(world, root, "OverlayLog", {3.6f, 0.0f, 2});
    engine::GameObject& overlayBg = DebugStyle::Box(world, overlay.GetTransform(), "Background", {6.0f, 8.6f}, {1, 1, 1, 1});
    auto& overlayLog = overlay.AddComponent<AnalyticsLogView>();
    overlayLog.Setup(input, text, camera, {6.0f, 8.6f}, DebugStyle::OverlayLogLayer, false);

    engine::GameObject& panelObject = Child(world, root, "Panel");
    // Closed: only this small control (and the hidden activation button beside it) takes touches.
    engine::GameObject& openControl = Child(world, panelObject, "OpenControl");
    auto& open = openControl.AddComponent<DebugBaseButton>();
    open.Build(text, 1.6f, {1.0f, 0.86f, 0.45f, 0.9f});

    engine::GameObject& panelRoot = Child(world, panelObject, "PanelRoot");
    // At 40 units wide it reaches past the screen's sides on wide displays, and at z 5 it lies
    // behind the panes and buttons, so it takes just the presses they leave.
    engine::GameObject& backdrop =
        DebugStyle::Box(world, panelRoot.GetTransform(), "Backdrop", {40, 10}, DebugStyle::Backdrop, {0, 0, 5});
    Swallow(backdrop, {40, 10});
    auto& title = DebugStyle::Text(world, text, panelRoot.GetTransform(), "Title", 4, DebugStyle::Ink,
                                   {ListLeft + 2, 4.6f, 0}, 0.32f);
    title.SetText("Debug panel");
    // The centre is at x 5.7, so with its width of 1.6 the button ends at 6.5, level with the
    // view's right edge.
    engine::GameObject& closeObject = Child(world, panelRoot, "Close", {ViewLeft + ViewWidth - 0.8f, 4.6f, 0});
    auto& close = closeObject.AddComponent<DebugBaseButton>();
    close.Build(text, 1.6f, {1.0f, 0.72f, 0.72f, 1});

    engine::GameObject& strip = Child(world, panelRoot, "GameActions", {ViewLeft, 4.6f, 0});
    auto& actions = strip.AddComponent<DebugGameActions>();

    // The module list.
    const float height = Top - Bottom;
    // Objects are placed by their centre, hence the half width: -6.5 + 1.6 gives x -4.9, and the
    // middle of Top and Bottom gives y -0.65.
    engine::GameObject& listObject = Child(world, panelRoot, "ModulesList", {ListLeft + ListWidth / 2, (Top + Bottom) / 2, 1});
    DebugStyle::Box(world, listObject.GetTransform(), "Background", {ListWidth, height}, DebugStyle::Pane, {0, 0, 1});
    auto& listView = listObject.AddComponent<engine::ScrollView>();
    listView.Setup(input, camera, {ListWidth, height}, DebugStyle::ModulesListLayer);
    auto& list = listObject.AddComponent<ModulesListScrollableObject>();
    list.Setup(listView);

    // The module view: its title above its scroll view.
    engine::GameObject& viewHolder = Child(world, panelRoot, "ModuleViewHolder");
    // The title hangs on the holder rather than on the view object, because DebugModuleView
    // switches its own object off when it hides.
    auto& moduleTitle = DebugStyle::Text(world, text, viewHolder.GetTransform(), "ModuleTitle", ViewWidth,
                                         DebugStyle::Ink, {ViewLeft + ViewWidth / 2, Top + 0.35f, 0}, 0.32f);
    engine::GameObject& viewObject = Child(world, viewHolder, "ModuleView", {ViewLeft + ViewWidth / 2, (Top + Bottom) / 2, 1});
    DebugStyle::Box(world, viewObject.GetTransform(), "Background", {ViewWidth, height}, DebugStyle::Pane, {0, 0, 1});
    auto& scroll = viewObject.AddComponent<engine::ScrollView>();
    scroll.Setup(input, camera, {ViewWidth, height}, DebugStyle::ModuleViewLayer);
    auto& moduleView = viewObject.AddComponent<DebugModuleView>();
    moduleView.Setup(scroll, moduleTitle);

    // The modules, in list order.
    engine::GameObject& modules = Child(world, root, "Modules");
    auto& appInfo = modules.AddComponent<AppInfoDebugModule>();
    auto& analytics = modules.AddComponent<AnalyticsDebugModule>();
    analytics.SetOverlay(&overlay, &overlayLog, overlayBg.GetComponent<engine::TextureRenderer>());
    auto& settings = modules.AddComponent<SettingsDebugModule>();
    settings.SetFpsMetre(&metre);
    auto& scenes = modules.AddComponent<ScenesDebugModule>();
    auto& popups = modules.AddComponent<PopupsDebugModule>();
    auto& example = modules.AddComponent<CustomExampleModule>();

    // Also outside the panel object: it has to take taps while the panel is off screen, or nothing
    // here could bring the panel back. It has a collider but no picture, and DebugPanel moves it
    // to the corner each frame.
    engine::GameObject& activationObject = Child(world, root, "ActivationButton");
    Swallow(activationObject, {0.9f, 0.9f});
    auto& activation = activationObject.AddComponent<DebugPanelActivationButton>();
    activation.SetDebugBuild(environment.isDebugBuild);

    auto& panel = root.AddComponent<DebugPanel>();
    DebugPanel::Parts parts;
    parts.camera = &camera;
    parts.panelObject = &panelObject;
    parts.panelRoot = &panelRoot;
    parts.openControl = &openControl;
    parts.activationButton = &activationObject;
    parts.modulesList = &list;
    parts.moduleView = &moduleView;
    // Modules put their rows into the scroll view's content, so the rows scroll with it.
    parts.moduleTemplate = &scroll.Content();
    parts.gameActions = &actions;
    // This order is the order of the buttons in the module list.
    parts.modules = {&appInfo, &analytics, &settings, &scenes, &popups, &example};
    panel.Setup(c, environment.isDebugBuild, parts);
    activation.SetPanel(&panel);
    // The actions are set last since they need the finished panel. They hold it by reference,
    // which works because the panel sits on the root above both buttons.
    open.Init("Debug", [&panel] { panel.SetState(true); });
    close.Init("Close", [&panel] { panel.SetState(false); });
    open.Inject(c);
    close.Inject(c);
    return root;
}

} // namespace

void RegisterDebugPanelTemplate(engine::World& world) { world.RegisterTemplate(DebugPanelTemplatePath, BuildDebugPanel); }

} // namespace frontend
