#pragma once
#include "core/analytics/IAdvertismentController.h"
#include "core/content/IContentService.h"
#include "core/debug/IDebugService.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "core/popups/PopupManager.h"
#include "engine/audio/AudioSystem.h"
#include "krt/ads/AdvertismentBannerController.h"
#include "krt/ads/AdvertismentSoundSwitcher.h"
#include "krt/ads/IAskForConsent.h"

namespace core {
class PopupManager;
}

namespace krt {

// The advert front end: the facade as itself, as core::IAdvertismentController (for the layers that cannot
// see this one) and as an initialize and dispose participant, single, eager, a new component on a new
// object kept across scenes; the banner rotation and the sound switcher, single and eager; the consent
// store under IAskForConsent, single.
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
        container
            .template BindInterfacesAndSelfTo<AdvertismentBannerController, engine::IInitializable, engine::ITickable,
                                              engine::IDisposable>()
            .FromFactory([](engine::Container& c) {
                return std::make_unique<AdvertismentBannerController>(
                    c.Resolve<core::IDebugService>(), c.Resolve<core::IContentService>(), c.TryResolve<IAdBehavior>(),
                    c.TryResolve<core::PopupManager>(), *c.GetWorld());
            })
            .AsSingle()
            .NonLazy();
        container.template BindInterfacesAndSelfTo<AdvertismentSoundSwitcher, engine::IInitializable, engine::IDisposable>()
            .FromFactory([](engine::Container& c) {
                engine::AudioSystem* audio = c.TryResolve<engine::AudioSystem>();
                if (!audio)
                    if (auto* game = c.TryResolve<engine::Engine>()) audio = &game->Audio();
                AdvertismentSoundSwitcher::ListenerVolume volume;
                if (audio) volume = [audio](float v) { audio->SetListenerVolume(v); };
                return std::make_unique<AdvertismentSoundSwitcher>(c.Resolve<core::IDebugService>(),
                                                                   c.Resolve<core::IAdvertismentController>(),
                                                                   std::move(volume));
            })
            .AsSingle()
            .NonLazy();
        container.template Bind<IAskForConsent>().template To<TConsent>().AsSingle();
    }
};

} // namespace krt
