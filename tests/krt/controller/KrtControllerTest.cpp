#include "../loader/WebLoaderFixture.h"
#include "BuildPaths.h"
#include "core/files/FileManager.h"
#include "engine/device/DeviceServices.h"
#include "engine/storage/Resources.h"
#include "krt/controller/KrtController.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/loader/KrtLoadersFactory.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using namespace krtloadertest;
using krt::KrtController;
using krt::KrtDataHolder;

// Moved by hand; the wall clock may jump either way.
struct HandClocks {
    krt::data::KrtTime wall{std::chrono::milliseconds(1799999999000LL)};
    double monotonic = 1000;
};

// The controller with the real loaders over mirrors on this machine, the real packed copies and a cache in a
// temporary folder. Each event of the holder is journalled with the server paths asked so far.
class KrtControllerTest : public KrtWebLoaderTest {
protected:
    KrtControllerTest()
        : resources(engine::Resources::DefaultRoots()),
          holder(KrtDataHolder::Clocks{[this] { return clocks.wall; }, [this] { return clocks.monotonic; }}),
          factory(*loader) {
        core::utils::FileManager::Configure(data.Path(), &resources);
        for (const char* label : {"cdn", "krt", "usa"})
            mirrors.Server(label).Script(HttpReply::Status(404));
        mirrors.Connect(web);
        loader->SetHost(mirrors.HostSetting());
        device.SetAppId("com.halvorn.murreltrain");
        auto note = [this](const char* name) {
            return [this, name] { events.push_back(name); };
        };
        subs.push_back(holder.OnPlatformDataUpdated.Subscribe(note("platform")));
        subs.push_back(holder.OnAppInfoDataUpdated.Subscribe(note("app")));
        subs.push_back(holder.OnAssetBundlesDataUpdated.Subscribe(note("bundles")));
        subs.push_back(holder.OnMediationDataUpdated.Subscribe(note("mediation")));
        subs.push_back(holder.OnCrosspromoBackFillDataUpdated.Subscribe(note("backfill")));
        subs.push_back(holder.OnCrosspromoFeaturedDataUpdated.Subscribe(note("featured")));
        subs.push_back(holder.OnCrosspromoIconDataUpdated.Subscribe(note("icon")));
    }
    ~KrtControllerTest() override { core::utils::FileManager::Reset(); }

    KrtController& Start(bool debugBuild) {
        auto& controller = world.CreateObject("KrtController").AddComponent<KrtController>();
        controller.Setup(holder, factory, device, debugBuild);
        controller.Initialize();
        return controller;
    }
    // Frames until `count` events came (or 20 s passed), then a few more.
    void RunUntilEvents(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (events.size() < count && std::chrono::steady_clock::now() < deadline)
            Frame(true);
        for (int i = 0; i < 10; ++i)
            Frame(true);
    }
    // The documents asked of the first mirror, by file name, in order.
    Lines Asked() const {
        Lines asked;
        for (const auto& request : mirrors.Requests())
            if (request.rfind("cdn ", 0) == 0) asked.push_back(request.substr(request.rfind('/') + 1));
        return asked;
    }
    // Through the world's pause, as minimising and restoring the window do.
    void Pause(KrtController&, bool paused) { world.SetPaused(paused); }

    storagetest::TempFolder data;
    engine::Resources resources;
    HandClocks clocks;
    KrtDataHolder holder;
    krt::loader::KrtLoadersFactory factory;
    testsupport::TestMirrors mirrors;
    engine::DeviceServices device;
    Lines events;
    std::vector<engine::Subscription> subs;
};

const Lines FullChain{"platform", "app", "bundles", "mediation", "backfill", "featured", "icon"};

TEST_F(KrtControllerTest, AFirstRunOfflineGoesThroughOnThePackedCopiesAndCachesNothing) {
    Start(false);
    RunUntilEvents(FullChain.size());
    EXPECT_EQ(events.size(), FullChain.size());
    EXPECT_EQ(events.front(), "platform");
    EXPECT_EQ(std::set<std::string>(events.begin(), events.end()), std::set<std::string>(FullChain.begin(), FullChain.end()));
    // Requests in chain order: the catalogue, then the app's two, then its four.
    const auto asked = Asked();
    ASSERT_EQ(asked.size(), 7u);
    EXPECT_EQ(asked[0], "PlatformData.json");
    EXPECT_EQ(std::set<std::string>(asked.begin() + 1, asked.begin() + 3),
              (std::set<std::string>{"AppInfo.json", "AssetBundlesData.json"}));
    EXPECT_EQ(holder.CategoryId(), "10");
    EXPECT_EQ(holder.Platform(), krt::Platform::Android);
    ASSERT_TRUE(holder.AppInfoData() && holder.MediationData() && holder.AssetBundlesData() && holder.CrosspromoData());
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "AppCache" / "KRT")) << "a packed copy is never cached";
}

TEST_F(KrtControllerTest, AnAppOutsideTheCatalogueStopsAfterIt) {
    for (const char* id : {"com.halvorn.unknown", ""}) {
        SCOPED_TRACE(id);
        events.clear();
        mirrors.ClearRequests();
        device.SetAppId(id);
        Start(false);
        RunUntilEvents(1);
        EXPECT_EQ(events, Lines{"platform"});
        EXPECT_EQ(Asked(), Lines{"PlatformData.json"});
        EXPECT_FALSE(holder.AppInfoData());
    }
}

TEST_F(KrtControllerTest, TheRefreshOnReturnRefetchesOnlyOldDocuments) {
    for (const bool debugBuild : {false, true}) {
        SCOPED_TRACE(debugBuild ? "debug" : "release");
        const double limit = debugBuild ? 60 : 3600;
        events.clear();
        auto& controller = Start(debugBuild);
        RunUntilEvents(FullChain.size());
        ASSERT_EQ(events.size(), FullChain.size());
        mirrors.ClearRequests();
        events.clear();

        Pause(controller, false); // a return before any pause does nothing
        clocks.monotonic += limit * 10;
        Pause(controller, false);
        RunUntilEvents(0);
        EXPECT_TRUE(events.empty());

        // Fresh stamps, then a pause; one second short of the limit nothing is refetched, whichever way
        // the wall clock moved.
        holder.SetAppInfoData(*holder.AppInfoData());
        holder.SetCrosspromoBackFillData(*holder.CrosspromoData()->BackFillData);
        holder.SetCrosspromoFeaturedData(*holder.CrosspromoData()->FeaturedData);
        holder.SetCrosspromoIconData(*holder.CrosspromoData()->IconData);
        events.clear();
        Pause(controller, true);
        clocks.monotonic += limit - 1;
        clocks.wall += std::chrono::hours(24);
        Pause(controller, false);
        RunUntilEvents(0);
        EXPECT_TRUE(events.empty());
        clocks.wall -= std::chrono::hours(48);
        Pause(controller, true);
        Pause(controller, false);
        RunUntilEvents(0);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(mirrors.Requests().empty());

        // At the limit: the app document and the three plans, never the catalogue, mediation or bundles.
        clocks.monotonic += 1;
        Pause(controller, true);
        Pause(controller, false);
        RunUntilEvents(4);
        EXPECT_EQ(std::set<std::string>(events.begin(), events.end()),
                  (std::set<std::string>{"app", "backfill", "featured", "icon"}));
        EXPECT_EQ(events.size(), 4u);
        const auto asked = Asked();
        EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()),
                  (std::set<std::string>{"AppInfo.json", "CrosspromoBackFill.json", "CrosspromoFeatured.json",
                                         "CrosspromoIcon.json"}));
        controller.Destroy();
        Frame(false);
    }
}

TEST_F(KrtControllerTest, AnAbsentAppDocumentIsFetchedOnReturnAndTheChainGoesOnOnce) {
    // No packed app document in this run: a resources folder of its own without one.
    storagetest::TempFolder packed;
    for (const std::string name : {"PlatformData", "MediationData", "AssetBundlesData"}) {
        std::ifstream in(std::filesystem::path(GAME_SOURCE_RESOURCES) / "KRT/Android" / (name + ".json"));
        packed.Write("KRT/Android/" + name + ".json",
                     std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    engine::Resources own({packed.Path()});
    core::utils::FileManager::Configure(data.Path(), &own);

    auto& controller = Start(false);
    RunUntilEvents(2);
    EXPECT_EQ(events, (Lines{"platform", "bundles"}));

    // Back from the background, the server has it now.
    mirrors.Server("cdn").Script(HttpReply::Ok(
        R"({"CommonInfo":{"BundleId":"com.halvorn.murreltrain","StoreUrl":"market://details?id=com.halvorn.murreltrain"}})"));
    events.clear();
    Pause(controller, true);
    Pause(controller, false);
    RunUntilEvents(2);
    EXPECT_EQ(events.front(), "app");
    EXPECT_TRUE(std::find(events.begin(), events.end(), "mediation") != events.end()) << "the chain went on";
    const auto afterFirst = events.size();

    // A second return refreshes nothing more: the document is fresh and the chain ran once.
    Pause(controller, true);
    Pause(controller, false);
    RunUntilEvents(afterFirst);
    EXPECT_EQ(events.size(), afterFirst);
}

} // namespace

namespace {

TEST_F(KrtControllerTest, HostileDocumentsAskNothingAndWriteNothingOutsideTheSdkCache) {
    // The server's catalogue files this app under a category that climbs out of every folder.
    mirrors.Server("cdn").Script(HttpReply::Ok(
        R"({"CategoriesData":[{"CategoryId":"../..","AppsList":[{"BundleId":"com.halvorn.murreltrain"}]}]})"));
    testsupport::LogCapture log;
    Start(false);
    RunUntilEvents(2);
    EXPECT_EQ(holder.CategoryId(), "../..");
    EXPECT_EQ(Asked(), Lines{"PlatformData.json"}) << "nothing asked under the hostile category";
    int refusals = 0;
    for (const auto& line : log.Lines())
        refusals += line.find("\"../..\" is not a safe path segment") != std::string::npos;
    EXPECT_GE(refusals, 2) << "the app document and the bundle list, each once";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
        const auto relative = entry.path().lexically_relative(data.Path()).generic_string();
        EXPECT_TRUE(relative == "AppCache" || relative.rfind("AppCache/KRT", 0) == 0) << relative;
    }
    // The good catalogue was kept; the documents under the hostile category came from the packed copies.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "AppCache/KRT/PlatformData.dat"));
}

TEST_F(KrtControllerTest, TwoLoadsOfOneDocumentKeepTheLastAnswer) {
    mirrors.Server("cdn").Script(HttpReply::Ok(R"({"CategoriesData":[{"CategoryId":"first"}]})"));
    factory.CreatePlatformDataRuntimeLoader(krt::Platform::Android, [this](auto r) {
        if (r) holder.SetPlatformData(std::move(*r));
    })->Load();
    RunUntilEvents(1);
    mirrors.Server("cdn").Script(HttpReply::Ok(R"({"CategoriesData":[{"CategoryId":"second"}]})"));
    factory.CreatePlatformDataRuntimeLoader(krt::Platform::Android, [this](auto r) {
        if (r) holder.SetPlatformData(std::move(*r));
    })->Load();
    RunUntilEvents(2);
    EXPECT_EQ(events, (Lines{"platform", "platform"}));
    EXPECT_EQ(holder.PlatformData()->CategoriesData.at(0).CategoryId, "second");
}

} // namespace
