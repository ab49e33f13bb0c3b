/*
 * Binds the scene switcher and, on request, a load screen built from a template resource.
 */
#pragma once
#include "core/scenes/LevelChanger.h"
#include "core/scenes/LoadscreenManager.h"
#include "engine/Container.h"
#include "engine/World.h"

#include <optional>
#include <string>

namespace core {

// The scene switcher, and the load screen when a template for it is given.
struct LevelChangerInstaller {
    // Whatever TLoadscreen is, it is bound under LoadscreenManager, the type the switcher looks
    // up.
    template <class TLoadscreen = LoadscreenManager>
    static void Install(engine::Container& container, const std::optional<std::string>& loadscreenTemplate) {
        container.Bind<LevelChanger>()
            .FromFactory([](engine::Container& c) {
                // The lookup runs when the switcher is made, so the load screen may be bound after
                // it; null means none is bound.
                return std::make_unique<LevelChanger>(c.Resolve<engine::World>(), c.TryResolve<LoadscreenManager>());
            })
            .AsSingle();
        if (loadscreenTemplate)
            container.Bind<LoadscreenManager>().template To<TLoadscreen>().FromTemplateResource(*loadscreenTemplate).AsSingle().NonLazy();
    }
};

} // namespace core
