/*
 * Installs the KRT bindings into a container fed with simple core services, starts it and checks
 * the objects that result. The services live in the outer scope and the container in an inner
 * block, so the container goes first while everything it was given still exists. Instances are
 * bound, then Install runs, then Start; the checks after that resolve types and compare addresses,
 * owners and the initialization order. The last part passes a document to the data holder and
 * watches the analytics switches follow it.
 */
#include "core/analytics/IAnalyticsModulesSettings.h"
#include "core/content/ContentService.h"
#include "core/debug/DebugService.h"
#include "core/localization/ILocalizationController.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/device/DeviceServices.h"
#include "engine/web/WebRequests.h"
#include "krt/ads/IAdBehavior.h"
#include "krt/ads/MediationAdBehavior.h"
#include "krt/controller/KrtController.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/data/KrtDocument.h"
#include "krt/install/KrtInstaller.h"
#include "krt/loader/Consts.h"
#include "krt/loader/KrtWebLoader.h"
#include "krt/mediation/MediationController.h"
#include "krt/mediation/MediationFactory.h"
#include "krt/mediation/MediationManualLoader.h"

#include <gtest/gtest.h>

namespace {

// Returns the first persistent root with that name, or null if there is none. The pointer doesn't
// own the object: it stays with the world's root.
engine::GameObject* Persistent(const engine::World& world, std::string_view name) {
    for (const auto& root : world.PersistentRoots())
        if (root->Name() == name) return root.get();
    return nullptr;
}

class English final : public core::ILocalizationController {
public:
    std::string DefaultLanguageCode() const override { return "en"; }
    std::string CurrentRawLanguageCode() const override { return "en"; }
    std::string CurrentLanguageCode() const override { return "en"; }
    bool IsArabic() const override { return false; }
    std::string GetLanguageCode() const override { return "en"; }
    void LocalizationChange(std::string_view, bool) override {}
    bool HasText(std::string_view) const override { return false; }
    std::string GetText(std::string_view key) const override { return std::string(key); }
    std::optional<std::string> GetLocalizedObject(std::string_view) const override { return std::nullopt; }
};

TEST(KrtInstaller, BindsTheCoreTheControllerAndTheMediationAsSingles) {
    engine::World world;
    engine::WebRequests web;
    English language;
    engine::DeviceServices device;
    core::DebugService debug{core::RuntimeEnvironment{}, [](std::string_view) {}};
    core::ContentService content{true};
    {
        engine::Container container(&world);
        container.Bind<engine::WebRequests>().FromInstance(web);
        container.Bind<core::ILocalizationController>().FromInstance(language);
        container.Bind<engine::DeviceServices>().FromInstance(device);
        container.Bind<core::IDebugService>().FromInstance(debug);
        container.Bind<core::IContentService>().FromInstance(content);
        // Install comes after the five instances and before Start, so that all bindings are known
        // when the container starts building and initializing.
        krt::KrtInstaller::Install(container);
        container.Start();

        // The mediation provider is eager: its object is there before anyone asks.
        EXPECT_NE(Persistent(world, "MediationAdBehavior"), nullptr);
        auto& provider = container.Resolve<krt::IAdBehavior>();
        // The cast to the interface matters: a base pointer can differ from the pointer to the
        // whole object, so both sides are compared as IAdBehavior. Equal addresses show that the
        // interface and the concrete type lead to one object.
        EXPECT_EQ(&provider, static_cast<krt::IAdBehavior*>(&container.Resolve<krt::MediationAdBehavior>()));
        // The mediation step: its controller on an object of its own, the factory, the manual loader.
        EXPECT_EQ(&container.Resolve<krt::mediation::MediationController>().Owner(),
                  Persistent(world, "MediationController"));
        // Two resolves must give one address; a binding that builds anew on each request would
        // fail here.
        EXPECT_EQ(&container.Resolve<krt::mediation::MediationFactory>(),
                  &container.Resolve<krt::mediation::MediationFactory>());
        // Asks only whether the binding exists, without resolving the manual loader.
        EXPECT_TRUE(container.HasBinding<krt::mediation::MediationManualLoader>());

        auto& holder = container.Resolve<krt::KrtDataHolder>();
        EXPECT_EQ(&holder, &container.Resolve<krt::KrtDataHolder>());
        // The controller, initialized last, has told the holder which app this is and started the chain.
        EXPECT_EQ(container.InitializeOrder().back(), "krt::KrtController");
        EXPECT_EQ(holder.BundleId(), device.AppId());
        EXPECT_EQ(&container.Resolve<krt::KrtController>().Owner(), Persistent(world, "KrtController"));
        auto& loader = container.Resolve<krt::loader::KrtWebLoader>();
        EXPECT_EQ(&loader.Owner(), Persistent(world, "KrtWebLoader"));
        EXPECT_EQ(loader.Host(), krt::loader::Consts::BuildHost());

        // The analytics switches read the holder the SDK fills.
        auto& modules = container.Resolve<core::IAnalyticsModulesSettings>();
        // No app document has been set yet, so the module counts as off. The same reference is
        // asked again after the holder is filled, so a settings object that copied the statuses
        // when it was built would fail the second check.
        EXPECT_FALSE(modules.IsModuleActive("Firebase"));
        // A document with only the analytics statuses is enough here; the other parts of
        // AppInfoData are left out.
        holder.SetAppInfoData(*krt::data::KrtDocument::Read<krt::data::AppInfoData>(
            R"({"AnalyticsModulesStatuses":{"Statuses":[{"ModuleId":"Firebase","Status":true}]}})", "app"));
        EXPECT_TRUE(modules.IsModuleActive("Firebase"));
    }
}

} // namespace
