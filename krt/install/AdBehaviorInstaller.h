#pragma once
#include "engine/Container.h"
#include "krt/ads/IAdBehavior.h"

namespace krt {

// The ad provider behind the facade under IAdBehavior and itself, single, eager, a new component on a new
// object. It stands in for the mediation step of the SDK's installer until that exists.
template <class TBehavior> struct AdBehaviorInstaller {
    static void Install(engine::Container& container) {
        container.template BindInterfacesAndSelfTo<TBehavior, IAdBehavior>()
            .FromNewComponentOnNewGameObject()
            .AsSingle()
            .NonLazy();
    }
};

} // namespace krt
