/*
 * Checks which ad adapters and zones come out of a mediation record, together with the status
 * checks, class table, zone id texts and adapter versions that belong to the same area. The
 * parameterised part takes one base record, lets each case edit it, starts the container through
 * the fixture and compares adapters, zones and, where given, a logged line. The other tests call
 * static helpers directly or build a factory by hand, without installers or frames.
 */
#include "MediationFixture.h"

#include "krt/mediation/AdaptersData.h"
#include "krt/mediation/MediationFactoryChecker.h"
#include "krt/mediation/MediationUtils.h"

#include <cmath>

#include <ostream>

namespace mediationtest {
namespace {

using krt::mediation::MediationFactoryChecker;
using Strings = std::vector<std::string>;

// One edit of the base record and what must come of it. The base record has app ids for AdMob,
// UnityAds and IronSource and the AdMob zones r1 (rewarded) and b1 (banner), so an edit that does
// nothing expects just those while third-party adverts are on.
struct FactoryCase {
    std::string name;
    std::function<void(krt::data::MediationData&)> edit;
    bool thirdParty;
    Strings adapters; // networks with an adapter
    Strings zones;    // zone id texts of the rewarded, then the banner holder
    std::string line; // a line that must be logged, if any
};
// gtest prints a failing parameter through this operator; without it the message would show the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FactoryCase& c) {
    return out << c.name;
}

class Factory : public MediationFixture, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(Factory, MakesAdaptersAndZonesTheRecordEnables) {
    const auto& c = GetParam();
    Install(true, engine::RuntimePlatform::Linux); // nothing loads: only what is made counts
    auto record = Record({Entry(AdType::Rewarded, {"r1"}), Entry(AdType::Banner, {"b1"})});
    // The edit has to come before Start, which takes the record by value: a later change to this
    // local would not reach the data holder.
    c.edit(record);
    Start(record, c.thirdParty);
    auto& factory = container->Resolve<krt::mediation::MediationFactory>();
    Strings adapters, zones;
    // The networks are asked in this fixed order, so the expected lists follow it and not the
    // record. A new network has to be added here before a case can expect its adapter.
    for (auto network : {MediationNetwork::Yandex, MediationNetwork::AdMob, MediationNetwork::UnityAds,
                         MediationNetwork::IronSource, MediationNetwork::Kidoz, MediationNetwork::Vungle})
        if (factory.AdapterOf(network)) adapters.emplace_back(core::utils::EnumName(network));
    // Rewarded zones come first, then banner zones, each in its holder's order. A type without a
    // holder adds nothing to the list.
    for (auto type : {AdType::Rewarded, AdType::Banner})
        if (auto* holder = Controller().HolderOf(type))
            for (const auto& zone : holder->ZonesList())
                zones.push_back(krt::mediation::MediationUtils::GetZoneIdString(zone->ZoneData().Network, zone->ZoneData()));
    EXPECT_EQ(adapters, c.adapters);
    EXPECT_EQ(zones, c.zones);
    // An empty line means that the case asks for no particular message, not that nothing may be
    // logged. The search goes through raw, because the expected message carries no DEBUG_ADS tag
    // and would be absent from lines.
    if (!c.line.empty()) {
        EXPECT_NE(std::find(raw.begin(), raw.end(), c.line), raw.end()) << c.line;
    }
}

// Puts the zone behind those the entry already has, and does nothing when the record has no entry
// of that type. The id is moved into the entry, so the record should hold one entry per type, as
// the base record does.
void AddZone(krt::data::MediationData& r, AdType type, MediationNetwork network, std::string id) {
    for (auto& e : r.AdTypesData)
        if (e.AdType == type) e.ZonesData.push_back({network, std::move(id), ""});
}

// The last argument names each test after its case, so a name must be unique and made of letters,
// digits or underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(
    Records, Factory,
    ::testing::Values(
        FactoryCase{"AppIdsOfThreeNetworks", [](auto&) {}, true, {"AdMob", "UnityAds", "IronSource"},
                    {"AdMob<r1>", "AdMob<b1>"}, ""},
        FactoryCase{"YandexIsNeverStarted",
                    [](auto& r) {
                        // Yandex gets both an app id and a zone here, so neither can be the
                        // missing piece: the expected lists are still those of the unedited
                        // record.
                        r.AdaptersData->YandexAdapterData = krt::data::YandexAdapterData{"yandex-app"};
                        AddZone(r, AdType::Rewarded, MediationNetwork::Yandex, "y1");
                    },
                    true, {"AdMob", "UnityAds", "IronSource"}, {"AdMob<r1>", "AdMob<b1>"}, ""},
        FactoryCase{"IronSourceHasNoBannerClass",
                    [](auto& r) { AddZone(r, AdType::Banner, MediationNetwork::IronSource, "i1"); }, true,
                    {"AdMob", "UnityAds", "IronSource"}, {"AdMob<r1>", "AdMob<b1>"},
                    "IronSource not supported Banner ad type!"},
        FactoryCase{"ThirdPartyAdvertsOff", [](auto&) {}, false, {}, {}, ""},
        FactoryCase{"BlankAppId", [](auto& r) { r.AdaptersData->AdMobAdapterData = krt::data::AdMobAdapterData{"  \t"}; },
                    true, {"UnityAds", "IronSource"}, {}, ""},
        FactoryCase{"BlankZoneIdIsLeftOut", [](auto& r) { AddZone(r, AdType::Rewarded, MediationNetwork::AdMob, " "); },
                    true, {"AdMob", "UnityAds", "IronSource"}, {"AdMob<r1>", "AdMob<b1>"}, ""},
        FactoryCase{"TwoZonesOfOneNetworkInRecordOrder",
                    [](auto& r) {
                        // r1 is already in the entry, so the record order becomes r1, u1, r2. The
                        // expected list keeps that order and does not group the two AdMob zones.
                        AddZone(r, AdType::Rewarded, MediationNetwork::UnityAds, "u1");
                        AddZone(r, AdType::Rewarded, MediationNetwork::AdMob, "r2");
                    },
                    true, {"AdMob", "UnityAds", "IronSource"}, {"AdMob<r1>", "UnityAds<u1>", "AdMob<r2>", "AdMob<b1>"}, ""},
        FactoryCase{"NoAdaptersRecord", [](auto& r) { r.AdaptersData.reset(); }, true, {}, {}, ""},
        FactoryCase{"KidozNeedsBothIdAndToken",
                    [](auto& r) { r.AdaptersData->KidozAdapterData = krt::data::KidozAdapterData{"p", " "}; }, true,
                    {"AdMob", "UnityAds", "IronSource"}, {"AdMob<r1>", "AdMob<b1>"}, ""}),
    [](const auto& info) { return info.param.name; });

TEST(MediationFactoryChecker, ZoneAndAdapterRules) {
    using krt::data::MediationZoneData;
    // A null zone is an allowed argument and is answered with false.
    EXPECT_FALSE(MediationFactoryChecker::CheckZoneStatus(nullptr));
    for (auto network : {MediationNetwork::CrosspromoBackFill, MediationNetwork::CrosspromoFeatured,
                         MediationNetwork::Kidoz, MediationNetwork::IronSourceMediation}) {
        // For the four networks of this loop an empty zone id is no obstacle.
        MediationZoneData zone{network, "", ""};
        EXPECT_TRUE(MediationFactoryChecker::CheckZoneStatus(&zone));
    }
    // For AdMob the id decides. Whitespace alone, here a space and a line break, counts as blank,
    // while a single character is enough.
    MediationZoneData blank{MediationNetwork::AdMob, " \n", ""}, id{MediationNetwork::AdMob, "7", ""};
    EXPECT_FALSE(MediationFactoryChecker::CheckZoneStatus(&blank));
    EXPECT_TRUE(MediationFactoryChecker::CheckZoneStatus(&id));

    // The holder has no mediation data yet: CrosspromoFeatured passes without any, AdMob does not.
    krt::KrtDataHolder holder;
    EXPECT_TRUE(MediationFactoryChecker::CheckAdapterStatus(holder, MediationNetwork::CrosspromoFeatured));
    EXPECT_FALSE(MediationFactoryChecker::CheckAdapterStatus(holder, MediationNetwork::AdMob));
    // An empty entry list still brings the three app ids that Record fills in. Yandex is not among
    // them, so it stays refused.
    holder.SetMediationData(Record({}));
    EXPECT_TRUE(MediationFactoryChecker::CheckAdapterStatus(holder, MediationNetwork::IronSourceMediation));
    EXPECT_FALSE(MediationFactoryChecker::CheckAdapterStatus(holder, MediationNetwork::Yandex));
    // A number cast to the enum that matches none of the networks must give false, not fall
    // through to a pass.
    EXPECT_FALSE(MediationFactoryChecker::CheckAdapterStatus(holder, static_cast<MediationNetwork>(99)));
}

TEST(AdaptersData, TableHasEveryNetworkAndTypeAndOnlyExistingClassesCount) {
    EXPECT_EQ(krt::mediation::AdaptersData::AdaptersDictionary().size(), 9u);
    // 27 is nine networks times three advert types, so a pair without a class still has its row;
    // GetZoneType answers nullopt for such a pair.
    EXPECT_EQ(krt::mediation::AdaptersData::ZonesClassData().size(), 27u);
    EXPECT_EQ(krt::mediation::AdaptersData::GetZoneType(MediationNetwork::AdMob, AdType::Rewarded),
              "KRT.Mediation.Adapters.AdMob.AdMobRewardZone");
    // The same pair makes the factory log "IronSource not supported Banner ad type!" in the case
    // above.
    EXPECT_EQ(krt::mediation::AdaptersData::GetZoneType(MediationNetwork::IronSource, AdType::Banner), std::nullopt);
    EXPECT_EQ(krt::mediation::AdaptersData::GetZoneType(MediationNetwork::Kidoz, AdType::Rewarded), std::nullopt);
}

TEST(MediationUtils, ZoneIdsAndTheirTexts) {
    using krt::mediation::MediationUtils;
    krt::data::MediationZoneData yandex{MediationNetwork::Yandex, "default", "wide"};
    // The wide id is for Yandex banners only, and the last two arguments choose it: 1600 with 2
    // (quotient 800) gives "wide", 1600 with 2.5 (quotient 640) gives "default".
    EXPECT_EQ(MediationUtils::GetZoneId(yandex, AdType::Banner, 1600, 2), "wide");
    EXPECT_EQ(MediationUtils::GetZoneId(yandex, AdType::Banner, 1600, 2.5), "default");
    EXPECT_EQ(MediationUtils::GetZoneId(yandex, AdType::Rewarded, 1600, 2), "default");
    // Ordered comparisons with NaN are false, so turning the condition round in GetZoneId could
    // change this answer.
    EXPECT_EQ(MediationUtils::GetZoneId(yandex, AdType::Banner, 1600, std::nan("")), "wide");
    krt::data::MediationZoneData admob{MediationNetwork::AdMob, "default", "wide"};
    // AdMob keeps its first id even at 4000 with 1, a far larger quotient than the one that
    // switches Yandex.
    EXPECT_EQ(MediationUtils::GetZoneId(admob, AdType::Banner, 4000, 1), "default");
    // Zone data with an empty id still prints its brackets; no zone data at all prints the bare
    // network name.
    EXPECT_EQ(MediationUtils::GetZoneIdString(MediationNetwork::CrosspromoFeatured, krt::mediation::MediationZoneDataProxy{}),
              "CrosspromoFeatured<>");
    EXPECT_EQ(MediationUtils::GetZoneIdString(MediationNetwork::AdMob, std::nullopt), "AdMob");
}

TEST(MediationFactory, ReportsTheAdapterVersions) {
    core::DebugService debug{core::RuntimeEnvironment{}, [](std::string_view) {}};
    krt::KrtDataHolder holder;
    // Locals are destroyed in reverse order, so the world outlives the container that points to
    // it, and both outlive the factory.
    engine::World world;
    engine::Container container(&world);
    krt::mediation::MediationFactory factory(container, debug, holder);
    const auto versions = factory.GetAdaptersVersions();
    EXPECT_EQ(versions.at("AdMob"), "6.0.0");
    EXPECT_EQ(versions.at("IronSource"), "7.1.6-r");
    // Only asked to be present, so the UnityAds version can change without touching this test,
    // unlike the two above.
    EXPECT_FALSE(versions.at("UnityAds").empty());
}

} // namespace
} // namespace mediationtest
