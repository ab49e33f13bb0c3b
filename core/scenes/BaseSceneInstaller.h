/*
 * Publishes a scene's existing cameras and controllers in its container, so that other objects can
 * ask for a controller by its base or its concrete type and get the same instance.
 */
#pragma once
#include "core/scenes/AbstractSceneController.h"
#include "core/scenes/AbstractSceneUiController.h"
#include "core/scenes/SceneCameras.h"
#include "engine/Container.h"

#include <type_traits>

namespace core::scenes {

// The scene container's bindings of a template scene: its cameras, and its two controllers each under its
// base and its own type, all the scene's own instances.
template <class TSceneController, class TSceneUiController> class BaseSceneInstaller {
    // Both controllers must derive from the bases they are bound under; a wrong type stops the
    // build here.
    static_assert(std::is_base_of_v<AbstractSceneController, TSceneController>);
    static_assert(std::is_base_of_v<AbstractSceneUiController, TSceneUiController>);

public:
    BaseSceneInstaller(SceneCameras& sceneCameras, TSceneController& sceneController,
                       TSceneUiController& sceneUiController)
        : _sceneCameras(sceneCameras), _sceneController(sceneController), _sceneUiController(sceneUiController) {}
    virtual ~BaseSceneInstaller() = default;

    // The stored references are private, so an override that adds bindings calls this version to
    // keep the cameras and controllers bound.
    virtual void InstallBindings(engine::Container& container) {
        container.Bind<SceneCameras>().FromInstance(_sceneCameras).AsSingle();
        BindSceneControllers(container, _sceneController, _sceneUiController);
    }

protected:
    static void BindSceneControllers(engine::Container& container, TSceneController& sceneController,
                                     TSceneUiController& sceneUiController) {
        container.Bind<AbstractSceneController>().FromInstance(sceneController).AsSingle();
        // When the template argument is the base itself, the binding above already covers it, and
        // a second one would repeat the same type. A derived controller gets two bindings to one
        // object.
        if constexpr (!std::is_same_v<TSceneController, AbstractSceneController>)
            container.Bind<TSceneController>().FromInstance(sceneController).AsSingle();
        container.Bind<AbstractSceneUiController>().FromInstance(sceneUiController).AsSingle();
        if constexpr (!std::is_same_v<TSceneUiController, AbstractSceneUiController>)
            container.Bind<TSceneUiController>().FromInstance(sceneUiController).AsSingle();
    }

private:
    // Plain references: the installer owns none of these objects, so they must be alive when
    // InstallBindings runs.
    SceneCameras& _sceneCameras;
    TSceneController& _sceneController;
    TSceneUiController& _sceneUiController;
};

} // namespace core::scenes
