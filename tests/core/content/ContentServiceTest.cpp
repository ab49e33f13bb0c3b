/*
 * Checks what each content service reports about the build and its adverts, how the installer
 * binds the service, and how on-screen elements follow it. The service tests read the objects
 * directly, while the installer test goes through a started container and the element tests
 * through a world. An element is given its service when it is added and acts on it once a world
 * step has started it, so those tests step the world before they look at the result.
 */
#include "core/content/AdsOnlyContentService.h"
#include "core/content/AdsVersionElement.h"
#include "core/content/ContentService.h"
#include "core/content/ContentServiceInstaller.h"
#include "core/content/PremiumContentService.h"
#include "core/files/JsonSettings.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>

using namespace core;

namespace {

constexpr double Frame = 1.0 / 60.0;

} // namespace

TEST(ContentService, EachServiceAnswersItsBuild) {
    struct Case {
        // Goes to SCOPED_TRACE, so a failed check in the loop says which service gave the wrong
        // answer.
        const char* name;
        std::unique_ptr<IContentService> service;
        BuildType build;
        bool ads;
    };
    Case cases[] = {
        {"the bound service, by default", std::make_unique<ContentService>(), BuildType::Freemium, true},
        {"the bound service, adverts off", std::make_unique<ContentService>(false), BuildType::Freemium, false},
        {"premium", std::make_unique<PremiumContentService>(), BuildType::Premium, false},
        {"adverts only", std::make_unique<AdsOnlyContentService>(), BuildType::AdsOnly, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.service->BuildType(), c.build);
        EXPECT_EQ(c.service->AdsEnabled(), c.ads);
    }
    EXPECT_TRUE(ContentService::BuildAdsEnabled) << "adverts are on unless the build says otherwise";
}

// The numbers are pinned as well as the names, so reordering the enumerators fails here. Reading a
// name from JSON also accepts lower case, as with "premium".
TEST(ContentService, BuildTypesKeepTheirNumbersAndNames) {
    EXPECT_EQ(static_cast<int>(BuildType::Freemium), 0);
    EXPECT_EQ(static_cast<int>(BuildType::Premium), 1);
    EXPECT_EQ(static_cast<int>(BuildType::AdsOnly), 2);
    EXPECT_EQ(nlohmann::json(BuildType::AdsOnly), "AdsOnly");
    EXPECT_EQ(nlohmann::json("premium").get<BuildType>(), BuildType::Premium);
}

TEST(ContentServiceInstaller, BindsOneServiceUnderItsInterfacesAndItself) {
    engine::World world;
    for (const bool adsEnabled : {true, false}) {
        SCOPED_TRACE(adsEnabled);
        engine::Container container(&world);
        ContentServiceInstaller::Install(container, adsEnabled);
        container.Start();
        auto& service = container.Resolve<ContentService>();
        // Equal addresses show that the interfaces lead to one object; separate bindings could
        // give equal answers from different instances.
        EXPECT_EQ(&container.Resolve<IContentService>(), &service);
        EXPECT_EQ(&container.Resolve<AbstractPremiumContentService>(), &service);
        EXPECT_EQ(service.BuildType(), BuildType::Freemium);
        EXPECT_EQ(service.AdsEnabled(), adsEnabled);
        container.Dispose();
    }
    // Installing without the flag has to mean adverts on, the same as for a default-made service.
    engine::Container defaults(&world);
    ContentServiceInstaller::Install(defaults);
    defaults.Start();
    EXPECT_TRUE(defaults.Resolve<IContentService>().AdsEnabled());
    defaults.Dispose();
}

TEST(AdsVersionElement, ShownExactlyWhileAdvertsRun) {
    for (const bool adsEnabled : {true, false}) {
        SCOPED_TRACE(adsEnabled);
        engine::World world;
        ContentService service(adsEnabled);
        engine::GameObject& banner = world.CreateObject("NoAdsBanner");
        banner.AddComponent<AdsVersionElement>(service);
        world.Step(Frame);
        EXPECT_EQ(banner.ActiveSelf(), adsEnabled);
    }
}

namespace {

// Counts the calls to Refresh, so the test can tell a missing refresh from a repeated one.
class CountingElement : public AbstractAnyVersionElement {
public:
    using AbstractAnyVersionElement::AbstractAnyVersionElement;
    int refreshes = 0;

protected:
    void Refresh() override { ++refreshes; }
};

} // namespace

TEST(AdsVersionElement, RefreshesWhenItStartsAndAtEveryLaterEnabling) {
    engine::World world;
    ContentService service;
    engine::GameObject& object = world.CreateObject("Element");
    auto& element = object.AddComponent<CountingElement>(service);
    EXPECT_EQ(element.refreshes, 0) << "the first enabling comes before the start";
    world.Step(Frame);
    EXPECT_EQ(element.refreshes, 1);
    element.SetEnabled(false);
    element.SetEnabled(true);
    EXPECT_EQ(element.refreshes, 2);
    object.SetActive(false);
    object.SetActive(true);
    // Switching the whole object off and on enables the component again too, which takes the count
    // from 2 to 3; the plain frame after it adds nothing.
    EXPECT_EQ(element.refreshes, 3);
    world.Step(Frame);
    EXPECT_EQ(element.refreshes, 3);
}
