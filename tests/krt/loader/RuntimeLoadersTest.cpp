/*
 * Drives the loaders that KrtLoadersFactory makes against three scripted local HTTP servers, with
 * one temporary folder as the data root and another for packed resources, then checks who answered
 * and which files exist. A load is started once and answers through callbacks while the test steps
 * frames by hand, so waits are loops over Frame with a real-time limit. The fixture points
 * FileManager, which is shared static state, at its own folders and resets it on the way out. The
 * cache lives under AppCache in the data root and holds Base64 text, while the packed copy is
 * plain JSON.
 */
#include "WebLoaderFixture.h"
#include "core/files/Base64.h"
#include "core/files/FileManager.h"
#include "engine/storage/Resources.h"
#include "krt/loader/KrtLoadersFactory.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using namespace krtloadertest;
using core::utils::Base64Encode;
using core::utils::FileManager;
using krt::Platform;
using krt::data::PlatformData;

std::string Catalogue(const std::string& mark) {
    return R"({"Platform":"Android","CategoriesData":[{"Description":")" + mark +
           R"(","CategoryId":"3","AppsList":[{"BundleId":"com.halvorn.murreltrain"}]}]})";
}

// A file that cannot be opened gives nullopt and an empty file gives an empty string, so an absent
// cache and an empty cache compare as different.
std::optional<std::string> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The loaders over real mirrors on this machine, a real cache folder and a packed-resources folder.
class RuntimeLoaders : public KrtWebLoaderTest {
protected:
    // The order matters: the base constructor has already set loader, and packed is declared
    // before resources, so both are ready when they are used here. FileManager gets a pointer to
    // resources, which therefore has to stay alive until the reset in the destructor.
    RuntimeLoaders() : resources({packed.Path()}), factory(*loader) {
        FileManager::Configure(data.Path(), &resources);
        for (const char* label : {"cdn", "krt", "usa"})
            mirrors.Server(label);
        mirrors.Connect(web);
        loader->SetHost(mirrors.HostSetting());
    }
    ~RuntimeLoaders() override { FileManager::Reset(); }

    std::filesystem::path CacheFile(const std::string& path) const { return data.Path() / "AppCache" / path; }

    // Runs a loader to its answer: the catalogue's mark, "nothing", or one entry per answer.
    Lines LoadCatalogue() {
        Lines answers;
        factory.CreatePlatformDataRuntimeLoader(Platform::Android, [&answers](std::optional<PlatformData> record) {
            answers.push_back(!record ? "nothing"
                              : record->CategoriesData.empty() ? "no categories"
                                                               : record->CategoriesData[0].Description);
        })->Load();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (answers.empty() && std::chrono::steady_clock::now() < deadline)
            Frame(true);
        // Extra frames let a second answer arrive and be recorded, so a caller that expects a
        // one-entry list also checks that the loader answers once.
        for (int i = 0; i < 5; ++i)
            Frame(false);
        return answers;
    }

    storagetest::TempFolder data, packed;
    engine::Resources resources;
    testsupport::TestMirrors mirrors;
    krt::loader::KrtLoadersFactory factory;
};

// Walks 7 server replies, 6 cache states and packed or not, 84 combinations, through one fixture.
// The first good source in the order server, cache, packed must win; a captive portal page with a
// truncated cache and a packed copy, for instance, must give PACKED.
TEST_F(RuntimeLoaders, FreshElseCachedElsePackedElseNothing) {
    struct Server {
        const char* name;
        std::optional<HttpReply> reply; // none: every mirror fails
        bool good;
    };
    // Apart from the last row the replies come back as Ok, so the loader has to refuse them by
    // what they carry, not by status. In the wrong type row CategoryId is the number 3, where the
    // good catalogue has a string.
    const Server servers[] = {
        {"good", HttpReply::Ok(Catalogue("SERVER")), true},
        {"empty", HttpReply::Ok(""), false},
        {"malformed", HttpReply::Ok("{\"CategoriesData\":["), false},
        {"null", HttpReply::Ok("null"), false},
        {"captive portal", HttpReply::Ok("<html><body>Log in to the Wi-Fi</body></html>", "text/html"), false},
        {"a wrong type", HttpReply::Ok(R"({"CategoriesData":[{"CategoryId":3}]})"), false},
        {"all mirrors failing", std::nullopt, false},
    };
    struct Cache {
        const char* name;
        std::optional<std::string> bytes; // none: no file
        bool good;
    };
    // The truncated row keeps 40 characters, which is ten whole Base64 groups: it still decodes,
    // into 30 bytes that stop inside the name CategoriesData, so the damage shows first when the
    // JSON is parsed. The last row is valid JSON, but an array where an object is needed.
    const Cache caches[] = {
        {"none", std::nullopt, false},
        {"good", Base64Encode(Catalogue("CACHED")), true},
        {"empty", std::string(), false},
        {"truncated", Base64Encode(Catalogue("CACHED")).substr(0, 40), false},
        {"not Base64", std::string("{not base64!}"), false},
        {"another shape", Base64Encode("[1, 2, 3]"), false},
    };
    const std::string cachePath = "KRT/PlatformData.dat";
    for (const auto& server : servers) {
        for (const auto& cache : caches) {
            for (const bool withPacked : {false, true}) {
                SCOPED_TRACE(std::string("server ") + server.name + ", cache " + cache.name +
                             (withPacked ? ", packed" : ", not packed"));
                // A good server rewrites the cache, so leftovers from the previous combination
                // would change the result of this one.
                std::filesystem::remove_all(data.Path() / "AppCache");
                std::filesystem::remove_all(packed.Path() / "KRT");
                if (cache.bytes) data.Write("AppCache/" + cachePath, *cache.bytes);
                if (withPacked) packed.Write("KRT/Android/PlatformData.json", Catalogue("PACKED"));
                // Only cdn gets the reply under test; the other two give 500, so no mirror can
                // rescue a bad body. With no reply set, cdn gives 500 too.
                for (const char* label : {"cdn", "krt", "usa"})
                    mirrors.Server(label).Script(server.reply && std::string(label) == "cdn" ? *server.reply
                                                                                         : HttpReply::Status(500));
                testsupport::LogCapture log;

                const auto answers = LoadCatalogue();

                const char* expected = server.good  ? "SERVER"
                                       : cache.good ? "CACHED"
                                       : withPacked ? "PACKED"
                                                    : "nothing";
                EXPECT_EQ(answers, Lines{expected});
                int loaderLines = 0;
                for (const auto& line : log.Lines())
                    loaderLines += line.find("KrtLoader: PlatformData") != std::string::npos;
                EXPECT_EQ(loaderLines, 1) << ::testing::PrintToString(log.Lines());

                const auto after = FileBytes(CacheFile(cachePath));
                if (server.good) {
                    ASSERT_TRUE(after);
                    const auto stored = FileManager::Load<PlatformData>(cachePath);
                    ASSERT_TRUE(stored.Ok() && stored.value);
                    EXPECT_EQ(stored.value->CategoriesData.at(0).Description, "SERVER");
                    // The served JSON has no LastUpdateTime, yet the stored record must hold one
                    // other than Min.
                    EXPECT_NE(stored.value->LastUpdateTime, krt::data::KrtDateTime::Min());
                } else {
                    EXPECT_EQ(after, cache.bytes) << "only a good server document rewrites the cache";
                }
            }
        }
    }
}

TEST_F(RuntimeLoaders, TheAnswerComesBeforeTheCacheWrite) {
    mirrors.Server("cdn").Script(HttpReply::Ok(Catalogue("SERVER")));
    // Starts as true so that the test passes only if the callback ran and found no file.
    bool fileAtAnswer = true;
    bool answered = false;
    factory.CreatePlatformDataRuntimeLoader(Platform::Android, [&](std::optional<PlatformData> record) {
        answered = record.has_value();
        fileAtAnswer = std::filesystem::exists(CacheFile("KRT/PlatformData.dat"));
    })->Load();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!answered && std::chrono::steady_clock::now() < deadline)
        Frame(true);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(fileAtAnswer);
    // No frame runs after the one that answered, so the write has to be finished by the end of
    // that same frame.
    EXPECT_TRUE(std::filesystem::exists(CacheFile("KRT/PlatformData.dat")));
}

TEST_F(RuntimeLoaders, APromotedAppFailsThenAnswersNothingAndIsNeverKeptUnderAnotherName) {
    Lines events;
    // Records both callbacks in one list, so the comparisons below fix their order as well: a
    // failed load reports the id first and then answers nothing.
    auto load = [&](const std::string& bundleId) {
        events.clear();
        factory
            .CreateCrosspromoAppInfoDataRuntimeLoader(
                Platform::Android,
                [&](std::optional<krt::data::AppInfoData> record) {
                    events.push_back(record ? "answer " + record->CommonInfo->BundleId : "answer nothing");
                },
                "3", bundleId, [&](const std::string& id) { events.push_back("failed " + id); })
            ->Load();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (events.size() < 1 && std::chrono::steady_clock::now() < deadline)
            Frame(true);
        for (int i = 0; i < 5; ++i)
            Frame(false);
    };

    for (const char* label : {"cdn", "krt", "usa"})
        mirrors.Server(label).Script(HttpReply::Status(404));
    load("com.halvorn.shapes");
    EXPECT_EQ(events, (Lines{"failed com.halvorn.shapes", "answer nothing"}));

    // A well-formed record for another app counts as a failure just like the 404s, and it must be
    // cached neither under the id asked for nor under the id it carries.
    mirrors.Server("cdn").Script(HttpReply::Ok(R"({"CommonInfo":{"BundleId":"com.other.app","StoreUrl":"https://x.example"}})"));
    load("com.halvorn.shapes");
    EXPECT_EQ(events, (Lines{"failed com.halvorn.shapes", "answer nothing"}));
    EXPECT_FALSE(std::filesystem::exists(CacheFile("KRT/Crosspromo/com.halvorn.shapes/AppInfo.dat")));
    EXPECT_FALSE(std::filesystem::exists(CacheFile("KRT/Crosspromo/com.other.app/AppInfo.dat")));

    mirrors.Server("cdn").Script(HttpReply::Ok(R"({"CommonInfo":{"BundleId":"com.halvorn.shapes","StoreUrl":"https://x.example"}})"));
    load("com.halvorn.shapes");
    EXPECT_EQ(events, (Lines{"answer com.halvorn.shapes"}));
    EXPECT_TRUE(std::filesystem::exists(CacheFile("KRT/Crosspromo/com.halvorn.shapes/AppInfo.dat")));
}

TEST_F(RuntimeLoaders, HostileIdsAskNothingAndWriteNothingOutsideTheCache) {
    // The reply names an id that equals one of the ids asked for below, so a check that the two
    // ids match would not be enough to refuse it.
    mirrors.Server("cdn").Script(HttpReply::Ok(R"({"CommonInfo":{"BundleId":"..","StoreUrl":"https://x.example"}})"));
    for (const char* bundleId : {"a/b", "..", "%2e%2e", "../../etc"}) {
        SCOPED_TRACE(bundleId);
        testsupport::LogCapture log;
        Lines events;
        factory
            .CreateCrosspromoAppInfoDataRuntimeLoader(
                Platform::Android, [&](std::optional<krt::data::AppInfoData> r) { events.push_back(r ? "answer" : "nothing"); },
                "3", bundleId, [&](const std::string&) { events.push_back("failed"); })
            ->Load();
        // One frame and no waiting loop: the refusal must not depend on any network reply.
        Frame(false);
        EXPECT_EQ(events, (Lines{"failed", "nothing"}));
        int refusals = 0;
        for (const auto& line : log.Lines())
            refusals += line.find("is not a safe path segment") != std::string::npos;
        EXPECT_GE(refusals, 1);
    }
    testsupport::LogCapture log;
    Lines events;
    factory.CreateBackFillDataRuntimeLoader(Platform::Android, [&](auto r) { events.push_back(r ? "answer" : "nothing"); },
                                            "../..")
        ->Load();
    Frame(false);
    EXPECT_EQ(events, Lines{"nothing"});
    EXPECT_TRUE(mirrors.Requests().empty());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
        EXPECT_EQ(entry.path().lexically_relative(data.Path()).string().rfind("AppCache", 0), 0u) << entry.path();
}

} // namespace
