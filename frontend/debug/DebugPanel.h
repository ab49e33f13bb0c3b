#pragma once
#include "core/debug/IDebugGameActions.h"
#include "engine/Component.h"
#include "engine/Container.h"
#include "engine/Trackable.h"
#include "engine/render/Camera.h"
#include "frontend/debug/AbstractDebugModule.h"
#include "frontend/debug/DebugFactory.h"
#include "frontend/debug/DebugGameActions.h"
#include "frontend/debug/DebugModuleView.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class DeviceServices;
class GameObject;
class PreferenceStore;
} // namespace engine

namespace frontend {

class AbstractDebugModule;
class DebugFactory;
class DebugGameActions;
class DebugModuleView;
class ModulesListScrollableObject;

// The developer panel over the whole run: a module list on the left, the chosen module on the right and a
// strip of per-scene actions above, drawn by a camera of its own above the popups, inside the safe area.
// Open, it blocks the game's input while its own camera keeps taking touches. "DEBUG_PANEL_ENABLED"
// (default: the build's debug flag) says whether it is on screen at all; closed, only its small open
// control (and the hidden activation button, in the corner beside it) take touches.
class DebugPanel : public engine::Component, public engine::IInitializable, public core::IDebugGameActions {
public:
    static constexpr std::string_view EnabledPrefsName = "DEBUG_PANEL_ENABLED";

    struct Parts {
        engine::Camera* camera = nullptr;
        engine::GameObject* panelObject = nullptr; // on screen while enabled
        engine::GameObject* panelRoot = nullptr;   // shown while open
        engine::GameObject* openControl = nullptr;
        engine::GameObject* activationButton = nullptr;
        ModulesListScrollableObject* modulesList = nullptr;
        DebugModuleView* moduleView = nullptr;
        engine::GameObject* moduleTemplate = nullptr; // the view's content, where modules put their rows
        DebugGameActions* gameActions = nullptr;
        std::vector<AbstractDebugModule*> modules;
    };

    void Setup(engine::Container& container, bool debugBuild, Parts parts);
    void Initialize() override;

    // The action strip, as scene controllers of the core see it.
    void Register(const engine::Trackable& owner, std::string name, std::function<void()> action) override;
    void Unregister(const engine::Trackable& owner, std::string_view name) override;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetState(bool open);
    bool IsOpen() const;

    DebugModuleView& ModuleView() const { return *_moduleView.Get(); }
    engine::GameObject& ModuleTemplate() const { return *_moduleTemplate.Get(); }
    DebugGameActions& GameActions() const { return *_gameActions.Get(); }
    ModulesListScrollableObject& ModulesList() const { return *_modulesListScrollableObject.Get(); }
    engine::Camera& PanelCamera() const { return *_camera.Get(); }
    const std::vector<engine::Ref<AbstractDebugModule>>& Modules() const { return _modules; }
    template <class M> M* FindModule() const {
        for (const auto& m : _modules)
            if (auto* found = dynamic_cast<M*>(m.Get())) return found;
        return nullptr;
    }
    engine::GameObject* OpenControl() const { return _openControl.Get(); }
    engine::GameObject* ActivationButton() const { return _activationButton.Get(); }
    float ModuleRowWidth() const { return 8.4f; }
    bool DebugBuild() const { return _debugBuild; }

protected:
    void LateUpdate() override;

private:
    void FitToSafeArea();

    engine::Container* _container = nullptr;
    engine::PreferenceStore* _prefs = nullptr;
    engine::DeviceServices* _device = nullptr;
    std::unique_ptr<DebugFactory> _ownFactory;
    bool _debugBuild = false;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GameObject> _panelObject;
    engine::Ref<engine::GameObject> _panelRoot;
    engine::Ref<engine::GameObject> _openControl;
    engine::Ref<engine::GameObject> _activationButton;
    engine::Ref<ModulesListScrollableObject> _modulesListScrollableObject;
    engine::Ref<DebugModuleView> _moduleView;
    engine::Ref<engine::GameObject> _moduleTemplate;
    engine::Ref<DebugGameActions> _gameActions;
    std::vector<engine::Ref<AbstractDebugModule>> _modules;
    bool _open = false;
};

} // namespace frontend
