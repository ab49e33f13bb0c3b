#include "krt/install/KrtInstaller.h"

#include "core/analytics/IAnalyticsModulesSettings.h"
#include "engine/Container.h"
#include "krt/ads/MediationAdBehavior.h"
#include "krt/controller/KrtController.h"
#include "krt/data/KrtAnalyticsModulesSettings.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/install/AdBehaviorInstaller.h"
#include "krt/loader/KrtLoadersFactory.h"
#include "krt/loader/KrtWebLoader.h"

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
    // The mediation's provider behind the advert facade; it holds no loaded zones until the mediation
    // core fills it.
    AdBehaviorInstaller<MediationAdBehavior>::Install(container);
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
