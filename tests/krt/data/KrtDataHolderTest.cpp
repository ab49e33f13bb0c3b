/*
 * Exercises the holder of the server documents: what a set stores, how it is stamped, and what a
 * subscriber finds at the moment an event is raised. HandClocks supplies the time through two
 * lambdas, and Journal subscribes to the events and writes one line for each in the order raised.
 * Both are captured by address, so the tests that use them declare clocks, then holder, then
 * journal. The last test asks the module settings built on a holder for a module's state.
 */
#include "krt/data/KrtAnalyticsModulesSettings.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/data/KrtDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace krt::data;
using krt::KrtDataHolder;

// Both clocks moved by hand; the wall clock may jump either way, the monotonic one only forward.
struct HandClocks {
    // Counted from the epoch, this is 2027-01-15T07:59:59Z.
    KrtTime wall{std::chrono::milliseconds(1799999999000LL)};
    // In seconds, the unit of AgeSeconds: a stamp taken at 100 and read at 130 is 30 old.
    double monotonic = 100;
    // The lambdas hold this and read the fields when called, so a moved field shows in the
    // holder's next reading. The object must outlive the holder and stay at its address.
    KrtDataHolder::Clocks Clocks() {
        return {[this] { return wall; }, [this] { return monotonic; }};
    }
};

// Which events were raised, and what the holder held when each was.
struct Journal {
    std::vector<std::string> lines;
    std::vector<engine::Subscription> subs;
    explicit Journal(KrtDataHolder& holder) {
        auto note = [&](std::string name) {
            // The category is read inside the handler, not after the set, so a line shows what a
            // subscriber would find during the event. The handler keeps its own copy of the name
            // but only a reference to the holder.
            return [this, &holder, name] { lines.push_back(name + " [" + holder.CategoryId() + "]"); };
        };
        subs.push_back(holder.OnPlatformDataUpdated.Subscribe(note("platform")));
        subs.push_back(holder.OnAppInfoDataUpdated.Subscribe(note("app")));
        subs.push_back(holder.OnMediationDataUpdated.Subscribe(note("mediation")));
        subs.push_back(holder.OnCrosspromoBackFillDataUpdated.Subscribe(note("backfill")));
        subs.push_back(holder.OnCrosspromoFeaturedDataUpdated.Subscribe(note("featured")));
        subs.push_back(holder.OnCrosspromoIconDataUpdated.Subscribe(note("icon")));
        subs.push_back(holder.OnAssetBundlesDataUpdated.Subscribe(note("bundles")));
    }
};

// Needs json that reads as a catalogue: the optional is dereferenced with no check.
PlatformData Catalogue(const std::string& json) {
    return *KrtDocument::Read<PlatformData>(json, "catalogue");
}

TEST(KrtDataHolder, TheCategoryIsKnownBeforeTheCatalogueEvent) {
    HandClocks clocks;
    KrtDataHolder holder(clocks.Clocks());
    holder.SetBundleId("com.halvorn.murreltrain");
    Journal journal(holder);
    EXPECT_EQ(holder.CategoryId(), "");

    holder.SetPlatformData(Catalogue(
        R"({"CategoriesData":[{"CategoryId":"3","AppsList":[{"BundleId":"com.halvorn.murreltrain"}]}]})"));
    // Category 3 is still there but lists another app, so the id found earlier must not linger: it
    // goes from 3 to empty before the event.
    holder.SetPlatformData(Catalogue(R"({"CategoriesData":[{"CategoryId":"3","AppsList":[{"BundleId":"other"}]}]})"));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"platform [3]", "platform []"}))
        << "a catalogue without the app still raises, with no category";
    ASSERT_TRUE(holder.PlatformData());
    EXPECT_EQ(holder.PlatformData()->CategoriesData.at(0).AppsList.at(0).BundleId, "other");
}

TEST(KrtDataHolder, FeaturedBeforeBackFillHoldsOnlyTheFeaturedPlan) {
    HandClocks clocks;
    KrtDataHolder holder(clocks.Clocks());
    Journal journal(holder);
    EXPECT_FALSE(holder.CrosspromoData());

    FeaturedData featured;
    featured.Default = FeaturedLocalizationData{};
    featured.Default->BundleId = "com.halvorn.shapes";
    holder.SetCrosspromoFeaturedData(featured);
    const auto firstPlans = holder.CrosspromoData();
    ASSERT_TRUE(firstPlans);
    ASSERT_TRUE(firstPlans->FeaturedData);
    EXPECT_EQ(firstPlans->FeaturedData->Default->BundleId, "com.halvorn.shapes");
    EXPECT_FALSE(firstPlans->BackFillData);
    EXPECT_FALSE(firstPlans->IconData);

    holder.SetCrosspromoBackFillData(BackFillData{});
    holder.SetCrosspromoIconData(IconData{});
    const auto plans = holder.CrosspromoData();
    EXPECT_TRUE(plans->BackFillData && plans->FeaturedData && plans->IconData);
    // Setting the other two plans carries the featured one over into the new container.
    EXPECT_EQ(plans->FeaturedData, firstPlans->FeaturedData);
    // A reader's container never changes under it.
    EXPECT_FALSE(firstPlans->BackFillData);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"featured []", "backfill []", "icon []"}));
}

TEST(KrtDataHolder, EachSetStampsBothClocksAndRaisesAgain) {
    HandClocks clocks;
    KrtDataHolder holder(clocks.Clocks());
    Journal journal(holder);

    AppInfoData info;
    info.CommonInfo = CommonInfo{"Murrel's Train", "com.halvorn.murreltrain", "", ""};
    holder.SetAppInfoData(info);
    const auto first = holder.AppInfoData();
    EXPECT_EQ(first->LastUpdateTime, clocks.wall);
    EXPECT_EQ(first->MonotonicStamp, 100);

    // Age comes from the monotonic clock: 130 - 100 = 30, where the wall clock would give minus a
    // day.
    clocks.wall -= std::chrono::hours(24); // the wall clock set back a day
    clocks.monotonic += 30;
    EXPECT_EQ(holder.AgeSeconds(*first), 30);
    // The content is the same, yet the set makes a new record with a new stamp and raises again
    // instead of being skipped.
    holder.SetAppInfoData(info);
    const auto second = holder.AppInfoData();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->LastUpdateTime, clocks.wall);
    EXPECT_EQ(second->MonotonicStamp, 130);
    EXPECT_EQ(first->MonotonicStamp, 100) << "the first reader's record is unchanged";
    EXPECT_EQ(holder.AgeSeconds(*second), 0);

    holder.SetMediationData(MediationData{});
    holder.SetAssetBundlesData(AssetBundlesData{});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"app []", "app []", "mediation []", "bundles []"}));
}

// Anything missing on the way to the entry, from the document itself down to the list, means off.
// Ids are compared exactly, so firebase does not find Firebase, and the first match decides: false
// followed by true gives false.
TEST(KrtAnalyticsModulesSettings, AModuleIsOnOnlyWhenTheAppDocumentSaysSo) {
    struct Case {
        const char* name;
        const char* document; // none: no app document held
        const char* module;
        bool active;
    } cases[] = {
        {"no document", nullptr, "Firebase", false},
        {"no statuses", R"({})", "Firebase", false},
        {"no list", R"({"AnalyticsModulesStatuses":{}})", "Firebase", false},
        {"empty list", R"({"AnalyticsModulesStatuses":{"Statuses":[]}})", "Firebase", false},
        {"on", R"({"AnalyticsModulesStatuses":{"Statuses":[{"ModuleId":"Firebase","Status":true}]}})", "Firebase", true},
        {"off", R"({"AnalyticsModulesStatuses":{"Statuses":[{"ModuleId":"Firebase","Status":false}]}})", "Firebase", false},
        {"first entry wins",
         R"({"AnalyticsModulesStatuses":{"Statuses":[{"ModuleId":"Firebase","Status":false},{"ModuleId":"Firebase","Status":true}]}})",
         "Firebase", false},
        {"case matters", R"({"AnalyticsModulesStatuses":{"Statuses":[{"ModuleId":"Firebase","Status":true}]}})", "firebase",
         false},
        {"another module", R"({"AnalyticsModulesStatuses":{"Statuses":[{"ModuleId":"Funnels","Status":true}]}})", "Firebase",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KrtDataHolder holder;
        // Left unset in the null case, so the holder has no app record at all, which differs from
        // an empty one.
        if (c.document) holder.SetAppInfoData(*KrtDocument::Read<AppInfoData>(c.document, "app"));
        EXPECT_EQ(krt::KrtAnalyticsModulesSettings(holder).IsModuleActive(c.module), c.active);
    }
}

} // namespace
