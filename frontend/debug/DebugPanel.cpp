/*
 * Runs the panel's two switches, on screen (the panel object is active, saved in the preferences)
 * and open (_open, with the game's input blocked), and forwards scene actions to the strip. Setup
 * must come first: it stores the container and the parts, and Initialize then restores the saved
 * switch and builds the module list. After that the buttons drive SetEnabled and SetState, while
 * LateUpdate refits the camera and clears out dead action owners.
 */
#include "frontend/debug/DebugPanel.h"

#include "core/scenes/LevelChanger.h"
#include "core/settings/SerializedPrefsBool.h"
#include "core/ui/InputBlockManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/Camera.h"
#include "engine/storage/PreferenceStore.h"
#include "frontend/debug/AbstractDebugModule.h"
#include "frontend/debug/DebugFactory.h"
#include "frontend/debug/DebugGameActions.h"
#include "frontend/debug/DebugModuleButton.h"
#include "frontend/debug/DebugModuleView.h"
#include "frontend/debug/DebugStyle.h"

#include <algorithm>

namespace frontend {

void DebugPanel::Setup(engine::Container& container, bool debugBuild, Parts parts) {
    _container = &container;
    _prefs = container.TryResolve<engine::PreferenceStore>();
    _device = container.TryResolve<engine::DeviceServices>();
    _debugBuild = debugBuild;
    _camera = engine::Ref<engine::Camera>(parts.camera);
    _panelObject = engine::Ref<engine::GameObject>(parts.panelObject);
    _panelRoot = engine::Ref<engine::GameObject>(parts.panelRoot);
    _openControl = engine::Ref<engine::GameObject>(parts.openControl);
    _activationButton = engine::Ref<engine::GameObject>(parts.activationButton);
    _modulesListScrollableObject = engine::Ref<ModulesListScrollableObject>(parts.modulesList);
    _moduleView = engine::Ref<DebugModuleView>(parts.moduleView);
    _moduleTemplate = engine::Ref<engine::GameObject>(parts.moduleTemplate);
    _gameActions = engine::Ref<DebugGameActions>(parts.gameActions);
    for (AbstractDebugModule* m : parts.modules)
        _modules.emplace_back(m);
}

void DebugPanel::Initialize() {
    if (!_container) return;
    DebugFactory* factory = _container->TryResolve<DebugFactory>();
    if (!factory) {
        // A container without a factory gets one owned by the panel, because the modules and the
        // strip are handed a reference to it.
        _ownFactory = std::make_unique<DebugFactory>(*_container);
        factory = _ownFactory.get();
    }
    // 1. On screen or not, as last chosen.
    if (_prefs) {
        // With nothing saved yet, a debug build starts on screen and another build starts off it.
        const bool enabled = core::SerializedPrefsBool(*_prefs, std::string(EnabledPrefsName), _debugBuild).Value();
        if (auto* panel = _panelObject.Get()) panel->SetActive(enabled);
    }
    // 2. The module list: one button per module, in the template's order.
    ModulesListScrollableObject& list = ModulesList();
    for (const auto& ref : _modules) {
        AbstractDebugModule* module = ref.Get();
        if (!module) continue;
        // Each module is injected, then initialized, and then bound to its button, which reads the
        // module's name. Without a list content the module is injected but gets neither Init nor a
        // button.
        module->Inject(*this, *factory, *_container);
        engine::GameObject* root = list.ScrollRect().View() ? &list.ScrollRect().View()->Content() : nullptr;
        if (!root) continue;
        DebugModuleButton& button = factory->CreateModuleButton(*root, 3.0f);
        module->Init();
        button.Bind(*this, *module);
        list.AddItem(button.Owner(), button.Height());
    }
    // The scroll area is sized once, after the loop, when the heights of the added buttons have
    // been summed.
    list.ScrollRect().Rebuild(list.ItemsHeight());
    // 3. The action strip.
    GameActions().Setup(*factory, _container->TryResolve<core::LevelChanger>());
    GameActions().Owner().SetActive(false);
    // 4. Closed.
    _open = true;
    SetState(false);
}

bool DebugPanel::Enabled() const {
    const engine::GameObject* panel = _panelObject.Get();
    return panel && panel->ActiveSelf();
}

void DebugPanel::SetEnabled(bool enabled) {
    // Closing comes before the panel object is switched off, since SetState does nothing on a
    // disabled panel; the other way round the game's input would stay blocked.
    if (!enabled) SetState(false);
    if (auto* panel = _panelObject.Get()) panel->SetActive(enabled);
    if (_prefs) core::SerializedPrefsBool(*_prefs, std::string(EnabledPrefsName), _debugBuild).SetValue(enabled);
}

void DebugPanel::SetState(bool open) {
    if (!Enabled()) return;
    if (open == _open) return;
    _open = open;
    core::InputBlockManager::SetInputState(*this, !open);
    if (auto* root = _panelRoot.Get()) root->SetActive(open);
    if (auto* control = _openControl.Get()) control->SetActive(!open);
    // Hiding the view also forgets its module, so a reopened panel starts with no module chosen.
    if (!open && _moduleView) ModuleView().Hide();
}

bool DebugPanel::IsOpen() const { return _open && Enabled(); }

void DebugPanel::LateUpdate() {
    FitToSafeArea();
    if (_gameActions) GameActions().DropDeadOwners();
}

void DebugPanel::FitToSafeArea() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const engine::World& world = GetWorld();
    const float sw = static_cast<float>(world.ScreenWidth()), sh = static_cast<float>(world.ScreenHeight());
    if (sw <= 0 || sh <= 0) return;
    SDL_Rect safe{0, 0, static_cast<int>(sw), static_cast<int>(sh)};
    if (_device) safe = _device->SafeArea();
    // An empty safe area falls back to the whole screen, which keeps the viewport from having no
    // size.
    if (safe.w <= 0 || safe.h <= 0) safe = {0, 0, static_cast<int>(sw), static_cast<int>(sh)};
    // The safe area is measured in pixels from the top, the viewport in fractions from the bottom,
    // so y is flipped. On a 2000 x 1000 screen, a safe area of {100, 0, 1800, 950} gives {0.05,
    // 0.05, 0.9, 0.95}.
    camera->SetViewport({safe.x / sw, (sh - static_cast<float>(safe.y + safe.h)) / sh, safe.w / sw, safe.h / sh});
    // The corner controls sit at the bottom left of what the camera shows.
    const engine::Rect seen = camera->VisibleWorldRect();
    // The visible rect is in world units and the controls are placed relative to the root, so the
    // root's position is taken off. With 16 x 10 units seen around the root, left is -8 and bottom
    // is -5, which puts the activation button at (-7.55, -4.55) and the open control at (-6.25,
    // -4.6).
    const engine::Vec3 origin = GetTransform().Position();
    const float left = seen.x - origin.x, bottom = seen.y - origin.y;
    if (auto* button = _activationButton.Get()) button->GetTransform().SetLocalPosition({left + 0.45f, bottom + 0.45f, 0});
    if (auto* control = _openControl.Get()) control->GetTransform().SetLocalPosition({left + 1.75f, bottom + 0.4f, 0});
}

void DebugPanel::Register(const engine::Trackable& owner, std::string name, std::function<void()> action) {
    if (DebugGameActions* actions = _gameActions.Get()) actions->Register(owner, name, std::move(action));
}

void DebugPanel::Unregister(const engine::Trackable& owner, std::string_view name) {
    if (DebugGameActions* actions = _gameActions.Get()) actions->Unregister(owner, std::string(name));
}

} // namespace frontend
