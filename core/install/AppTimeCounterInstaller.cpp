/*
 * Binds the app time counter as a single component, built on the game object that the container
 * supplies.
 */
#include "core/install/AppTimeCounterInstaller.h"

#include "core/time/AppTimeCounterService.h"
#include "engine/storage/PreferenceStore.h"

namespace core {

void AppTimeCounterInstaller::Install(engine::Container& container) {
    container.BindInterfacesAndSelfTo<AppTimeCounterService>()
        .FromNewComponentOnNewGameObject(
            [](engine::Container& c, engine::GameObject& object) -> AppTimeCounterService& {
                // The preference store must be bound by the time this runs; without a bound clock
                // the component receives null.
                return object.AddComponent<AppTimeCounterService>(c.Resolve<engine::PreferenceStore>(),
                                                                  c.TryResolve<IWallClock>());
            })
        .AsSingle();
}

} // namespace core
