/*
 * Pins down, as literal strings, the paths and addresses the loaders use, and the rules for texts
 * that may go into them. The first tests cover server, resource and cache paths; the next ones
 * show which segments and links are accepted, and that a refused segment gives no path and one log
 * line. The last two cover the mirrors: the table from language to regional server, the order in
 * which NextServer walks them, and how a host setting turns into an address. Nothing here uses the
 * network, so a changed literal means a changed place on the servers or on the device.
 */
#include "krt/loader/Consts.h"
#include "krt/loader/KrtWebLoader.h"
#include "krt/loader/LoadPaths.h"
#include "krt/loader/SafeRemoteText.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using krt::AdType;
using krt::CrosspromoIconType;
using krt::Platform;
using krt::loader::Consts;
using krt::loader::KrtWebLoader;
using krt::loader::LoadPaths;
using krt::loader::SafeRemoteText;
using krt::loader::ServerId;

TEST(LoadPaths, DocumentPathsForBothPlatforms) {
    struct Case {
        Platform platform;
        std::string url, resource, cache;
    };
    // One pass per platform; the platform name is the first folder of each server path and the one
    // after KRT in each resource path.
    for (const auto& [platform, name] : {std::pair{Platform::Android, "Android"}, std::pair{Platform::iOS, "iOS"}}) {
        SCOPED_TRACE(name);
        const std::string P = name;
        // GetUrl returns an optional. An empty one is unequal to any string, so a wrongly refused
        // path fails here too.
        EXPECT_EQ(LoadPaths::PlatformDataLoadPath.GetUrl(platform), P + "/PlatformData.json");
        // The server keeps app documents by category and bundle id. The packed path further down
        // has neither of them.
        EXPECT_EQ(LoadPaths::AppInfoLoadPath.GetUrl(platform, "12", "x.y"), P + "/12/AppsInfo/x.y/AppInfo.json");
        EXPECT_EQ(LoadPaths::MediationDataLoadPath.GetUrl(platform, "12", "x.y"),
                  P + "/12/AppsInfo/x.y/MediationData.json");
        EXPECT_EQ(LoadPaths::AssetBundlesDataLoadPath.GetUrl(platform, "12", "x.y"),
                  P + "/12/AppsInfo/x.y/Resources/AssetBundles/AssetBundlesData.json");
        // Cross-promotion documents belong to a category as a whole, so they take no bundle id.
        EXPECT_EQ(LoadPaths::CrosspromoBackFillLoadPath.GetUrl(platform, "12"), P + "/12/Crosspromo/CrosspromoBackFill.json");
        EXPECT_EQ(LoadPaths::CrosspromoFeaturedLoadPath.GetUrl(platform, "12"), P + "/12/Crosspromo/CrosspromoFeatured.json");
        EXPECT_EQ(LoadPaths::CrosspromoIconLoadPath.GetUrl(platform, "12"), P + "/12/Crosspromo/CrosspromoIcon.json");

        // The second argument decides on the extension: false gives KRT/Android/PlatformData, true
        // would add .json to it.
        EXPECT_EQ(LoadPaths::PlatformDataLoadPath.GetResourcesPath(platform, false), "KRT/" + P + "/PlatformData");
        EXPECT_EQ(LoadPaths::AppInfoLoadPath.GetResourcesPath(platform, false), "KRT/" + P + "/AppInfo");
        EXPECT_EQ(LoadPaths::MediationDataLoadPath.GetResourcesPath(platform, true), "KRT/" + P + "/MediationData.json");
        EXPECT_EQ(LoadPaths::AssetBundlesDataLoadPath.GetResourcesPath(platform, false), "KRT/" + P + "/AssetBundlesData");
        EXPECT_EQ(LoadPaths::CrosspromoBackFillLoadPath.GetResourcesPath(platform, false),
                  "KRT/" + P + "/Crosspromo/CrosspromoBackFill");
        EXPECT_EQ(LoadPaths::CrosspromoIconLoadPath.GetResourcesPath(platform, true),
                  "KRT/" + P + "/Crosspromo/CrosspromoIcon.json");
        EXPECT_EQ(LoadPaths::BackFillPreCacheAppInfoLoadPath.GetResourcesPath(platform, false),
                  "KRT/" + P + "/Crosspromo/BackFillPreCache/MainAppInfo");

    }
}

TEST(LoadPaths, CachePathsAndPromotedAppFiles) {
    // Cache paths carry no platform and end in .dat instead of .json.
    EXPECT_EQ(LoadPaths::PlatformDataLoadPath.GetCachePath(), "KRT/PlatformData.dat");
    EXPECT_EQ(LoadPaths::AppInfoLoadPath.GetCachePath(), "KRT/AppInfo.dat");
    EXPECT_EQ(LoadPaths::MediationDataLoadPath.GetCachePath(), "KRT/MediationData.dat");
    EXPECT_EQ(LoadPaths::AssetBundlesDataLoadPath.GetCachePath(), "KRT/AssetBundlesData.dat");
    EXPECT_EQ(LoadPaths::CrosspromoBackFillLoadPath.GetCachePath(), "KRT/Crosspromo/CrosspromoBackFill.dat");
    EXPECT_EQ(LoadPaths::CrosspromoFeaturedLoadPath.GetCachePath(), "KRT/Crosspromo/CrosspromoFeatured.dat");
    EXPECT_EQ(LoadPaths::CrosspromoIconLoadPath.GetCachePath(), "KRT/Crosspromo/CrosspromoIcon.dat");

    // Files of a promoted app go into a folder named by its bundle id, which keeps the files of
    // different apps apart.
    EXPECT_EQ(LoadPaths::GetCrosspromoAppInfoCachePath("x.y"), "KRT/Crosspromo/x.y/AppInfo.dat");
    // The advert type appears twice, as folder and as start of the file name. The extension comes
    // from the caller, dot included.
    EXPECT_EQ(LoadPaths::GetCrosspromoResourceUrl(Platform::Android, "12", "x.y", AdType::Interstitial, "pt-br", ".mp4"),
              "Android/12/AppsInfo/x.y/Resources/Interstitial/Interstitial_pt-br.mp4");
    EXPECT_EQ(LoadPaths::GetCrosspromoResourceUrl(Platform::iOS, "12", "x.y", AdType::Banner, "de", ".png"),
              "iOS/12/AppsInfo/x.y/Resources/Banner/Banner_de.png");
    // In the cache the language is a folder, while on the server it is part of the file name. The
    // image and video methods take no extension: they end in .png and .mp4 by themselves.
    EXPECT_EQ(LoadPaths::GetCrosspromoImageCachePath("x.y", AdType::Banner, "de"), "KRT/Crosspromo/x.y/de/Banner.png");
    EXPECT_EQ(LoadPaths::GetCrosspromoVideoCachePath("x.y", AdType::Rewarded, "de"), "KRT/Crosspromo/x.y/de/Rewarded.mp4");
    // An empty extension leaves the bare name, the form resource paths have without .json.
    EXPECT_EQ(LoadPaths::GetCrosspromoResourcePreCachePath(Platform::iOS, AdType::Interstitial, ""),
              "KRT/iOS/Crosspromo/BackFillPreCache/Interstitial");

    // Big and WinPopup share both the address and the cache file, so one stored picture serves the
    // two. A different file for either needs both paths changed together.
    struct Icon {
        CrosspromoIconType type;
        const char* url;
        const char* cache;
    } icons[] = {
        {CrosspromoIconType::Small, "Android/12/AppsInfo/x.y/Resources/IconSmall.png", "KRT/Crosspromo/x.y/Icon_Small.png"},
        {CrosspromoIconType::Big, "Android/12/AppsInfo/x.y/Resources/IconBig.png", "KRT/Crosspromo/x.y/Icon_Big.png"},
        {CrosspromoIconType::WinPopup, "Android/12/AppsInfo/x.y/Resources/IconBig.png", "KRT/Crosspromo/x.y/Icon_Big.png"},
    };
    for (const auto& icon : icons) {
        EXPECT_EQ(LoadPaths::GetCrosspromoIconUrl(Platform::Android, "12", "x.y", icon.type), icon.url);
        EXPECT_EQ(LoadPaths::GetCrosspromoIconCachePath("x.y", icon.type), icon.cache);
    }
}

TEST(SafeRemoteText, SegmentsAndLinks) {
    // Refused are "." and "..", separators, percent signs, spaces, colons, query marks, bytes
    // outside ASCII and the empty text. The text with a zero byte is built with its length of 3,
    // because a plain literal would end at the zero and become just "a". 129 characters are one
    // too many.
    for (const std::string& bad : std::vector<std::string>{"..", ".", "a/b", "a\\b", "%2e%2e", "", "a b", "x?y=1", "a#b", "C:", "\xc3\xa9t\xc3\xa9",
                                  std::string("a\0b", 3), std::string(129, 'a')})
        EXPECT_FALSE(SafeRemoteText::IsSafeSegment(bad)) << bad;
    // 128 characters is the longest accepted length. Three dots pass, since only one or two dots
    // have a meaning as a path segment.
    for (const std::string& good : std::vector<std::string>{"pt-br", "12", "com.halvorn.murreltrain", "a_b", "...", std::string(128, 'a')})
        EXPECT_TRUE(SafeRemoteText::IsSafeSegment(good)) << good;

    for (const char* bad : {"javascript:x", "http://store.example/app", "file:///etc/passwd", "market:", "https://",
                            "intent://x#Intent;end", "https://a b", "data:text/html,x", " https://x.example"})
        EXPECT_FALSE(SafeRemoteText::IsAllowedLink(bad)) << bad;
    // The scheme is matched without regard to case, so HTTPS in capitals passes.
    for (const char* good : {"market://details?id=x", "https://apps.example/app/id1", "itms-apps://apps.example/id1",
                             "HTTPS://VIDEO.EXAMPLE/c"})
        EXPECT_TRUE(SafeRemoteText::IsAllowedLink(good)) << good;
}

// Shows why the check is needed: with ".." as bundle id, KRT/Crosspromo/../AppInfo.dat would lead
// to KRT/AppInfo.dat, the cache file of this app's own document.
TEST(LoadPaths, AnUnsafeServerTextGivesNoPathAndOneLine) {
    struct Case {
        const char* name;
        // Held as a function so that the path is built inside the loop, once the log capture is in
        // place.
        std::function<std::optional<std::string>()> build;
        // Part of the expected message, naming which argument was refused.
        const char* line;
    } cases[] = {
        {"category ../..", [] { return LoadPaths::AppInfoLoadPath.GetUrl(Platform::Android, "../..", "x.y"); }, "category id"},
        {"bundle a/b", [] { return LoadPaths::MediationDataLoadPath.GetUrl(Platform::Android, "12", "a/b"); }, "bundle id"},
        {"bundle ..", [] { return LoadPaths::GetCrosspromoAppInfoCachePath(".."); }, "bundle id"},
        {"bundle %2e%2e", [] { return LoadPaths::GetCrosspromoIconCachePath("%2e%2e", CrosspromoIconType::Big); }, "bundle id"},
        {"empty category", [] { return LoadPaths::CrosspromoIconLoadPath.GetUrl(Platform::iOS, ""); }, "category id"},
        {"language a/b", [] { return LoadPaths::GetCrosspromoImageCachePath("x.y", AdType::Banner, "../de"); }, "language code"},
        {"language in address",
         [] { return LoadPaths::GetCrosspromoResourceUrl(Platform::iOS, "12", "x.y", AdType::Banner, "d e", ".png"); },
         "language code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        EXPECT_EQ(c.build(), std::nullopt);
        // An assert, since the checks below read the first line. Two lines for one refusal would
        // fail as well.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(c.line), std::string::npos) << log.Lines()[0];
        EXPECT_EQ(log.Lines()[0].rfind("DEBUG_ADS: ", 0), 0u) << log.Lines()[0];
    }
}

TEST(KrtServers, TheRegionalServerOfEveryRawLanguageCode) {
    // 23 codes with a region and five without. "DE" is among the five, so the lookup is
    // case-sensitive and codes have to come in lower case.
    const std::pair<const char*, std::optional<ServerId>> codes[] = {
        {"ru", ServerId::Cis},  {"uk", ServerId::Cis},   {"tr", ServerId::Ar},   {"ar", ServerId::Ar},
        {"fa-ir", ServerId::Ar}, {"en", ServerId::Usa},  {"es-mx", ServerId::Usa}, {"pt-br", ServerId::La},
        {"fr", ServerId::Eu},   {"es", ServerId::Eu},    {"de", ServerId::Eu},   {"pt", ServerId::Eu},
        {"it", ServerId::Eu},   {"pl", ServerId::Eu},    {"zh", ServerId::Id},   {"zh-tw", ServerId::Id},
        {"ko", ServerId::Id},   {"ja", ServerId::Id},    {"vi", ServerId::Id},   {"ms", ServerId::Id},
        {"hi", ServerId::Id},   {"id", ServerId::Id},    {"th", ServerId::Id},   {"sv", std::nullopt},
        {"be", std::nullopt},   {"nl", std::nullopt},    {"DE", std::nullopt},   {"", std::nullopt},
    };
    // Equals the number of codes with a region above, so a code added to the map alone makes this
    // fail and has to be added here as well.
    EXPECT_EQ(Consts::RegionsServer().size(), 23u);
    for (const auto& [code, server] : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Consts::RegionalServer(code), server);
        // The walk for "de" is Cdn, Krt, Eu, end; for "sv" it is Cdn, Krt, end. The language
        // matters only from Krt on.
        EXPECT_EQ(KrtWebLoader::NextServer(ServerId::Cdn, code), ServerId::Krt);
        EXPECT_EQ(KrtWebLoader::NextServer(ServerId::Krt, code), server);
        if (server) {
            // The regional server ends the chain, which limits a load to three attempts.
            EXPECT_EQ(KrtWebLoader::NextServer(*server, code), std::nullopt);
        }
    }
}

TEST(KrtServers, AddressesOfEveryMirror) {
    // A host without a scheme gets https. The server's label goes in front of the host and
    // /halvorn/ in front of the path.
    EXPECT_EQ(KrtWebLoader::GetServerUrl("Android/PlatformData.json", ServerId::Cdn, "config.example.org"),
              "https://cdn.config.example.org/halvorn/Android/PlatformData.json");
    EXPECT_EQ(KrtWebLoader::GetServerUrl("a", ServerId::Eu, "config.example.org"), "https://eu.config.example.org/halvorn/a");
    // Plain http is accepted for localhost and names under it, with or without a port. The label
    // still goes in front, giving usa.localhost:8080.
    EXPECT_EQ(KrtWebLoader::GetServerUrl("a", ServerId::Krt, "http://mirrors.localhost"), "http://krt.mirrors.localhost/halvorn/a");
    EXPECT_EQ(KrtWebLoader::GetServerUrl("a", ServerId::Usa, "http://localhost:8080"), "http://usa.localhost:8080/halvorn/a");
    // An outside name must come without a scheme, even https. Paths, spaces, an @, empty labels as
    // in ".example.org" or "config..example.org", and a port that is not a number give no address
    // at all.
    for (const char* bad : {"", "http://config.example.org", "https://config.example.org", "config.example.org/path",
                            "a b", "evil.example@x", ".example.org", "config..example.org", "host:port"})
        EXPECT_EQ(KrtWebLoader::GetServerUrl("a", ServerId::Cdn, bad), std::nullopt) << bad;
}

} // namespace
