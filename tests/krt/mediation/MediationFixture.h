/*
 * Builds the advert front end and its mediation in a container of their own and gives tests the
 * means to feed data, step frames and read the log. Install binds the services and starts the
 * container, Start hands over the app info and the record, and Frame moves the world on and waits
 * for the network's worker, so that answers arrive at fixed points. Install has to come first,
 * since the accessors resolve from the container it makes. The world, the services and the data
 * are fixture members that outlive the container.
 */
#pragma once
#include "core/content/ContentService.h"
#include "core/content/IUserAge.h"
#include "core/debug/DebugService.h"
#include "core/internet/IInternetConnection.h"
#include "engine/Container.h"
#include "engine/World.h"
#include "engine/device/DeviceServices.h"
#include "krt/ads/AdvertismentController.h"
#include "krt/ads/MediationAdBehavior.h"
#include "krt/ads/WithOutConsent.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/install/AdvertismentInstaller.h"
#include "krt/install/KrtInstaller.h"
#include "krt/mediation/MediationController.h"
#include "krt/mediation/MediationFactory.h"
#include "platform/ads/StandInAdNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mediationtest {

using core::AdType;
using krt::MediationNetwork;

class Internet final : public core::IInternetConnection {
public:
    bool online = true;
    bool IsInternetExists() const override { return online; }
    // Answers inside the call and runs at most one of the two callbacks. The null checks matter
    // because calling an empty std::function throws.
    void CheckConnection(std::function<void()> ok, std::function<void()> fail, core::LostInternetMessage) override {
        if (online && ok) ok();
        if (!online && fail) fail();
    }
    // The callback is dropped without being called, so code that waits for the message to be
    // closed does not go on.
    void ShowLostInternetMessage(core::LostInternetMessage, std::function<void()>) override {}
};

class Age final : public core::IUserAge {
public:
    // Tells an unknown age from an age of zero: until Store is called, UserAge returns 0 while
    // this is false.
    bool exists = false;
    int age = 0;
    bool AgeExists() const override { return exists; }
    int UserAge() const override { return age; }
    void Store(int value) {
        exists = true;
        age = value;
        // Raised after both fields are set, so a listener that reads the age from its callback
        // gets the new value.
        OnAgeUpdate.Raise();
    }
};

// One advert type's zones, each of the given network, ids as given.
inline krt::data::MediationAdTypeData Entry(AdType type, std::vector<std::string> ids,
                                            MediationNetwork network = MediationNetwork::AdMob) {
    krt::data::MediationAdTypeData entry;
    entry.AdType = type;
    // The last member is the second zone id, which the Yandex banner test uses; it stays empty
    // here.
    for (auto& id : ids) entry.ZonesData.push_back({network, id, ""});
    return entry;
}

// Only AdMob, UnityAds and IronSource get an app id; a test that needs another network's data adds
// it to the result. With an empty list the record has adapters but no zones.
inline krt::data::MediationData Record(std::vector<krt::data::MediationAdTypeData> entries) {
    krt::data::MediationData record;
    krt::data::MediationAdaptersData adapters;
    adapters.AdMobAdapterData = krt::data::AdMobAdapterData{"admob-app"};
    adapters.UnityAdsAdapterData = krt::data::UnityAdsAdapterData{"unity-app"};
    adapters.IronSourceAdapterData = krt::data::IronSourceAdapterData{"iron-app"};
    record.AdaptersData = adapters;
    record.AdTypesData = std::move(entries);
    return record;
}

inline krt::data::AppInfoData ThirdPartyOn(bool on = true) {
    krt::data::AppInfoData app;
    krt::data::MediationModulesStatuses statuses;
    // Set in both cases, so switching third-party adverts off is a present false and not a missing
    // status.
    statuses.ThirdPartyAds = on;
    app.MediationModulesStatuses = statuses;
    return app;
}

// The advert front end and the mediation as the installers bind them, over the stand-in network, in a
// world whose frames the test steps; every "DEBUG_ADS" line is kept.
class MediationFixture : public ::testing::Test {
protected:
    // Tears down while lines and raw still exist, since the log callback writes to them. Left to
    // member destruction, they would go before the container.
    ~MediationFixture() override { Uninstall(); }
    // The world lets go of the container before it is destroyed, so it keeps no dangling pointer.
    // A second call finds nothing to reset, which matters because tests call this early and the
    // destructor calls it again.
    void Uninstall() {
        world.SetApplicationContainer(nullptr);
        container.reset();
    }

    void Install(bool adsEnabled = true, engine::RuntimePlatform platform = engine::RuntimePlatform::Android,
                 bool withAge = false, std::unique_ptr<engine::Container> prepared = nullptr) {
        device.SetPlatform(platform);
        // A prepared container, with bindings a test has made beforehand, is taken over; otherwise
        // a new one is made for the fixture's world.
        container = prepared ? std::move(prepared) : std::make_unique<engine::Container>(&world);
        container->Bind<core::IDebugService>().FromInstance(debug);
        container->Bind<core::IContentService>().FromInstance(adsEnabled ? adsOn : adsOff);
        container->Bind<core::IInternetConnection>().FromInstance(internet);
        container->Bind<engine::DeviceServices>().FromInstance(device);
        container->Bind<krt::KrtDataHolder>().FromInstance(data);
        // Without the flag the container has no IUserAge at all, which is a different case from an
        // Age whose exists is false.
        if (withAge) container->Bind<core::IUserAge>().FromInstance(age);
        krt::AdvertismentInstaller<krt::AdvertismentController, krt::WithOutConsent>::Install(*container);
        krt::KrtInstaller::InstallMediation(*container);
        // Subscribed before the container starts, so lines logged during the start are kept as
        // well.
        _logSub = debug.OnRawLog.Subscribe([this](const std::string& line) {
            raw.push_back(line);
            // rfind with position 0 matches at the start of the line only. The tag with its colon
            // and space is 11 characters, so "DEBUG_ADS: abc" is kept as "abc".
            if (line.rfind("DEBUG_ADS: ", 0) == 0) lines.push_back(line.substr(11));
        });
        world.SetApplicationContainer(container.get());
        container->Start();
    }

    krt::mediation::MediationController& Controller() {
        return container->Resolve<krt::mediation::MediationController>();
    }
    krt::MediationAdBehavior& Provider() { return container->Resolve<krt::MediationAdBehavior>(); }
    krt::AdvertismentController& Facade() { return container->Resolve<krt::AdvertismentController>(); }
    platform::StandInAdNetwork& Network() { return container->Resolve<platform::StandInAdNetwork>(); }

    void Start(krt::data::MediationData record, bool thirdParty = true) {
        // The app info goes in first, so the third-party status is there when the record arrives.
        // A pass can begin inside this call: the time-out test finds zone A requested before any
        // frame has run.
        data.SetAppInfoData(ThirdPartyOn(thirdParty));
        data.SetMediationData(std::move(record));
    }

    // One frame, then whatever the network's worker was handed is delivered before the next.
    void Frame() {
        world.Step(engine::VirtualClock::FrameSeconds);
        // After Uninstall there is no container, and a container need not have the network bound;
        // frames still step in both cases.
        if (container && container->HasBinding<platform::StandInAdNetwork>()) Network().WaitIdle();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until done() or `seconds` of unscaled time; whether done() came.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Unscaled time also moves at time scale 0, so the wait ends in a paused game too.
        const double end = world.GetTime().unscaledTime + seconds;
        // The condition is asked before the limit: one that already holds costs no frame, and one
        // met in the last frame still counts as success.
        while (!done()) {
            if (world.GetTime().unscaledTime > end) return false;
            Frame();
        }
        return true;
    }
    // Compares whole lines with the tag removed; part of a line does not match.
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::size_t Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
    // Gives the ids in the holder's order, not in the order the answers came, and an empty list
    // for a type without a holder.
    std::vector<std::string> Loaded(AdType type) {
        std::vector<std::string> out;
        if (auto* holder = Controller().HolderOf(type))
            for (const auto& zone : holder->ZonesList())
                if (zone->IsLoaded()) out.push_back(zone->ZoneData().ZoneId);
        return out;
    }

    engine::World world;
    // The sink throws the text away because lines are collected through OnRawLog. The environment
    // stays Android whatever platform Install is given; that one goes to the device.
    core::DebugService debug{core::RuntimeEnvironment{engine::RuntimePlatform::Android, false}, [](std::string_view) {}};
    core::ContentService adsOn{true}, adsOff{false};
    Internet internet;
    Age age;
    engine::DeviceServices device;
    krt::KrtDataHolder data;
    std::unique_ptr<engine::Container> container;
    std::vector<std::string> lines; // "DEBUG_ADS" lines, without the tag
    std::vector<std::string> raw;   // every line

private:
    // Declared last, so it is destroyed before the vectors its callback writes to.
    engine::Subscription _logSub;
};

} // namespace mediationtest
