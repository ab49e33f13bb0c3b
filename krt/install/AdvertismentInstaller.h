#pragma once
#include "core/analytics/IAdvertismentController.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "krt/ads/IAskForConsent.h"

namespace krt {

// The advert front end: the facade as itself, as core::IAdvertismentController (for the layers that cannot
// see this one) and as an initialize and dispose participant, single, eager, a new component on a new
// object kept across scenes; the consent store under IAskForConsent, single.
// TController provides `static TController& Create(engine::Container&, engine::GameObject&)`.
template <class TController, class TConsent> struct AdvertismentInstaller {
    static void Install(engine::Container& container) {
        container.template BindInterfacesAndSelfTo<TController, core::IAdvertismentController>()
            .FromNewComponentOnNewGameObject(
                [](engine::Container& c, engine::GameObject& object) -> TController& {
                    return TController::Create(c, object);
                })
            .AsSingle()
            .NonLazy();
        container.template Bind<IAskForConsent>().template To<TConsent>().AsSingle();
    }
};

} // namespace krt
