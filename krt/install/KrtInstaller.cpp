#include "krt/install/KrtInstaller.h"

#include "core/analytics/IAdvertismentController.h"
#include "core/analytics/IAnalyticsModulesSettings.h"
#include "engine/Container.h"
#include "krt/ads/MediationAdBehavior.h"
#include "krt/controller/KrtController.h"
#include "krt/data/KrtAnalyticsModulesSettings.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/loader/KrtLoadersFactory.h"
#include "krt/loader/KrtWebLoader.h"
#include "krt/mediation/MediationController.h"
#include "krt/mediation/MediationFactory.h"
#include "krt/mediation/MediationManualLoader.h"
#include "platform/ads/StandInAdNetwork.h"

namespace krt {

void KrtInstaller::Install(engine::Container& container) {
    InstallCore(container);
    InstallMediation(container);
    InstallCrosspromo(container);
    InstallNativeAds(container);
    InstallSocial(container);
}

void KrtInstaller::InstallCore(engine::Container& container) {
    container.Bind<KrtDataHolder>().AsSingle();
    container.Bind<loader::KrtWebLoader>()
        .FromNewComponentOnNewGameObject(
            [](engine::Container& c, engine::GameObject& object) -> loader::KrtWebLoader& {
                return loader::KrtWebLoader::Create(c, object);
            },
            "KrtWebLoader")
        .AsSingle();
    // Initialized after every other service.
    container.BindInterfacesAndSelfTo<KrtController, engine::IInitializable>()
        .FromNewComponentOnNewGameObject(
            [](engine::Container& c, engine::GameObject& object) -> KrtController& {
                return KrtController::Create(c, object);
            },
            "KrtController")
        .AsSingle()
        .WithInitializeOrder(10);
    container.Bind<core::IAnalyticsModulesSettings>()
        .To<KrtAnalyticsModulesSettings>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<KrtAnalyticsModulesSettings>(c.Resolve<KrtDataHolder>());
        })
        .AsSingle();
}

void KrtInstaller::InstallMediation(engine::Container& container) {
    // The advert network of the networks whose SDK this build lacks; the app may script it.
    if (!container.HasBinding<platform::StandInAdNetwork>()) container.Bind<platform::StandInAdNetwork>().AsSingle();
    container.BindInterfacesAndSelfTo<mediation::MediationController, engine::IInitializable, engine::ITickable,
                                      engine::IDisposable>()
        .FromNewComponentOnNewGameObject(
            [](engine::Container& c, engine::GameObject& object) -> mediation::MediationController& {
                return mediation::MediationController::Create(c, object);
            },
            "MediationController")
        .AsSingle();
    container.Bind<mediation::MediationFactory>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<mediation::MediationFactory>(c, c.Resolve<core::IDebugService>(),
                                                                 c.Resolve<KrtDataHolder>());
        })
        .AsSingle();
    // The provider behind the advert facade, eager; it reaches the controller once asked.
    container.BindInterfacesAndSelfTo<MediationAdBehavior, IAdBehavior>()
        .FromNewComponentOnNewGameObject(
            [](engine::Container& c, engine::GameObject& object) -> MediationAdBehavior& {
                auto& provider = object.AddComponent<MediationAdBehavior>();
                provider.SetControllerLookup([&c] { return &c.Resolve<mediation::MediationController>(); });
                return provider;
            },
            "MediationAdBehavior")
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<mediation::MediationManualLoader, engine::IInitializable>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<mediation::MediationManualLoader>(c.Resolve<mediation::MediationController>(),
                                                                      c.TryResolve<core::IAdvertismentController>());
        })
        .AsSingle();
    container.Bind<loader::KrtLoadersFactory>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<loader::KrtLoadersFactory>(c.Resolve<loader::KrtWebLoader>());
        })
        .AsSingle();
}

void KrtInstaller::InstallCrosspromo(engine::Container&) {}
void KrtInstaller::InstallNativeAds(engine::Container&) {}
void KrtInstaller::InstallSocial(engine::Container&) {}

} // namespace krt
