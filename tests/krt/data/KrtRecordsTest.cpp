/*
 * Checks how server text becomes records and records become text again, together with the small
 * lookups made on them. Read and Written are the two directions: one parses under a fixed document
 * name, the other gives text that can be compared whole. Unreadable and Readable turn a body and
 * its expectation into a BodyCase, so bodies for different record types sit in one table. A wrong
 * type refuses the whole document, while an unlisted ad type or a link with a refused scheme costs
 * only its own field.
 */
#include "core/files/FileManager.h"
#include "krt/data/AppInfoData.h"
#include "krt/data/AssetBundlesData.h"
#include "krt/data/BackFillData.h"
#include "krt/data/FeaturedData.h"
#include "krt/data/IconData.h"
#include "krt/data/KrtDocument.h"
#include "krt/data/MediationData.h"
#include "krt/data/PlatformData.h"
#include "krt/data/Utils.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace krt::data;
using krt::AdType;
using krt::CrosspromoAdContentType;
using krt::CrosspromoIconType;
using krt::MediationNetwork;
using krt::PickLocalization;

// The fixed name ends up in the log lines, where the link test looks for it after the field's
// path.
template <class T> std::optional<T> Read(const std::string& text) {
    return KrtDocument::Read<T>(text, "test document");
}

// With an indent of two, the dump puts a space after each colon, which the searches for pieces
// such as "ZoneId": "zone-a" rely on. Object keys come out sorted, so the order of writing does
// not affect a comparison.
template <class T> std::string Written(const T& record) {
    nlohmann::json json;
    core::utils::WriteValue(json, record);
    return json.dump(2);
}

// One server answer: whether it is received, the log line it leaves, and what was read.
struct BodyCase {
    std::string name;
    std::function<bool(testsupport::LogCapture&)> check;
};

// Expects no record at all. An empty fragment skips the log check, as for the captive portal and
// empty bodies. The lambda owns copies of its strings because it runs later, from the table.
template <class T>
BodyCase Unreadable(std::string name, std::string body, std::string logFragment = {}) {
    return {name, [body, logFragment](testsupport::LogCapture& log) {
                const bool none = !Read<T>(body).has_value();
                EXPECT_TRUE(none) << body;
                if (!logFragment.empty()) {
                    EXPECT_TRUE(log.Contains(logFragment)) << "no line with " << logFragment;
                }
                return none;
            }};
}

// T is fixed inside the lambda, so BodyCase need not know it. A body that fails to read is
// reported and expect is not called, as there is no record to hand it.
template <class T>
BodyCase Readable(std::string name, std::string body, std::function<void(const T&)> expect) {
    return {name, [body, expect](testsupport::LogCapture&) {
                auto record = Read<T>(body);
                EXPECT_TRUE(record.has_value()) << body;
                if (record) expect(*record);
                return record.has_value();
            }};
}

TEST(KrtRecords, ServerBodiesAreReceivedWholeOrNotAtAll) {
    // Two good entries do not save the list: the third has a number for its id, and the log names
    // it by its zero-based index, AppsList[2].
    const std::string appsWithNumber =
        R"({"CategoriesData":[{"CategoryId":"12","AppsList":[{"BundleId":"a.b"},{"BundleId":"c.d"},{"BundleId":5}]}]})";
    // Crc reads up to 4294967295, while 4294967296 and -1 refuse the document. Enums differ: Gif
    // as a BannerType refuses everything, but Popup as an AdType reads as Unknown. A fraction is
    // no Version, and a quoted 12 is no CooldownTimer.
    const BodyCase cases[] = {
        Unreadable<PlatformData>("malformed", R"({"CategoriesData": [)", "is not JSON"),
        Unreadable<PlatformData>("null", "null", "expected an object, found null"),
        Unreadable<PlatformData>("a list", "[]", "expected an object, found array"),
        Unreadable<PlatformData>("a number", "7", "expected an object, found number"),
        Unreadable<PlatformData>("captive portal", "<html><body>Sign in to the hotel Wi-Fi</body></html>"),
        Unreadable<PlatformData>("empty", ""),
        Unreadable<PlatformData>("a number for a text", appsWithNumber,
                                 "at CategoriesData[0].AppsList[2].BundleId: expected a text"),
        Unreadable<PlatformData>("an object for a list", R"({"CategoriesData":[{"AppsList":{"BundleId":"a"}}]})",
                                 "at CategoriesData[0].AppsList: expected a list"),
        Unreadable<AssetBundlesData>("a fraction for Version", R"({"VoicesBundles":[{"Version":3.7,"Name":"v"}]})",
                                     "VoicesBundles[0].Version"),
        Unreadable<FeaturedData>("a text for CooldownTimer",
                                 R"({"Default":{"AdTypeSettings":[{"AdType":"Banner","CooldownTimer":"12"}]}})",
                                 "Default.AdTypeSettings[0].CooldownTimer"),
        Unreadable<AssetBundlesData>("-1 for Crc", R"({"HdGraphicsBundles":[{"Crc":-1}]})", "Crc"),
        Unreadable<AssetBundlesData>("2^32 for Crc", R"({"HdGraphicsBundles":[{"Crc":4294967296}]})", "out of range"),
        Unreadable<AppInfoData>("Gif for BannerType", R"({"AppLocalizationData":{"Default":{"BannerType":"Gif"}}})",
                                "AppLocalizationData.Default.BannerType"),
        Unreadable<AppInfoData>("a stamp that is no date", R"({"LastUpdateTime":"yesterday"})", "LastUpdateTime"),
        Readable<AssetBundlesData>("the largest Crc", R"({"HdGraphicsBundles":[{"Crc":4294967295,"Name":"hd"}]})",
                                   [](const AssetBundlesData& r) { EXPECT_EQ(r.HdGraphicsBundles.at(0).Crc, 4294967295u); }),
        Readable<AppInfoData>("1 for BannerType", R"({"AppLocalizationData":{"List":[{"LanguageCode":"de","BannerType":1}]}})",
                              [](const AppInfoData& r) {
                                  // An enum may come as its number as well as its name: 1 is
                                  // Video.
                                  EXPECT_EQ(r.AppLocalizationData->List->at(0).BannerType, CrosspromoAdContentType::Video);
                              }),
        Readable<MediationData>(
            "Popup and 7 for AdType", R"({"AdTypesData":[
                {"AdType":"Popup","ZonesData":[{"Network":"AdMob","ZoneId":"z1"}]},
                {"AdType":7},
                {"AdType":"banner","ZonesData":[{"Network":"Tomorrow","ZoneId":"z2","SecondaryZoneId":"s2"}]},
                {"AdType":3}]})",
            [](const MediationData& r) {
                // An entry with an unlisted type is kept, so four remain and the indexes below
                // hold. A failed ASSERT leaves only this lambda, not the whole test.
                ASSERT_EQ(r.AdTypesData.size(), 4u);
                EXPECT_EQ(r.AdTypesData[0].AdType, AdType::Unknown);
                EXPECT_EQ(r.AdTypesData[0].ZonesData.at(0).Network, MediationNetwork::AdMob);
                // The field is filled from the key ZoneId. A key with the field's own name is
                // ignored, as the next case shows.
                EXPECT_EQ(r.AdTypesData[0].ZonesData.at(0).DefaultZoneId, "z1");
                EXPECT_EQ(r.AdTypesData[1].AdType, AdType::Unknown);
                // The lower-case banner still finds Banner.
                EXPECT_EQ(r.AdTypesData[2].AdType, AdType::Banner);
                EXPECT_EQ(r.AdTypesData[2].ZonesData.at(0).Network, MediationNetwork::Unknown);
                EXPECT_EQ(r.AdTypesData[2].ZonesData.at(0).SecondaryZoneId, "s2");
                EXPECT_EQ(r.AdTypesData[3].AdType, AdType::Rewarded);
            }),
        Readable<MediationData>("DefaultZoneId for ZoneId",
                                R"({"AdTypesData":[{"AdType":1,"ZonesData":[{"Network":11,"DefaultZoneId":"z"}]}]})",
                                [](const MediationData& r) {
                                    EXPECT_EQ(r.AdTypesData.at(0).ZonesData.at(0).DefaultZoneId, "");
                                    EXPECT_EQ(r.AdTypesData.at(0).ZonesData.at(0).Network, MediationNetwork::AdMob);
                                }),
        Readable<AssetBundlesData>("no Version", R"({"VoicesBundles":[{"Name":"voices_de","Hash":"00ff"}]})",
                                   [](const AssetBundlesData& r) { EXPECT_EQ(r.VoicesBundles.at(0).Version, 0); }),
        Readable<IconData>("an unknown icon type and unknown keys",
                           R"({"Default":{"IconTypeSettings":[{"IconType":"Huge","LimitShow":2}],"Colour":"red"},"Extra":1})",
                           [](const IconData& r) {
                               // Only the icon type is lost: the limit beside it is read, and the
                               // keys Colour and Extra are ignored.
                               EXPECT_EQ(r.Default->IconTypeSettings.at(0).IconType, CrosspromoIconType::Unknown);
                               EXPECT_EQ(r.Default->IconTypeSettings.at(0).LimitShow, 2);
                           }),
        Readable<PlatformData>("an unknown platform", R"({"Platform":"Console","CategoriesData":[]})",
                               [](const PlatformData& r) { EXPECT_EQ(r.Platform, krt::Platform::Unknown); }),
        Readable<PlatformData>("an empty object", "{}", [](const PlatformData& r) {
            EXPECT_TRUE(r.CategoriesData.empty());
            // An absent stamp leaves the minimum time, not the time of reading.
            EXPECT_EQ(r.LastUpdateTime, KrtDateTime::Min());
        }),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case, so a line from an earlier body cannot meet a later expectation.
        testsupport::LogCapture log;
        c.check(log);
    }
}

// A refused link is emptied and the rest of the document is kept, unlike a wrong type, which
// refuses it whole. In these bodies https, market and itms-apps pass, while javascript, file and
// plain http do not.
TEST(KrtRecords, LinksWithoutAnAllowedSchemeReadAsEmptyWithALine) {
    testsupport::LogCapture log;
    const auto info = Read<AppInfoData>(R"json({
        "CommonInfo":{"BundleId":"a.b","StoreUrl":"javascript:alert(1)","YouTubeUrl":"https://video.example/c"},
        "AppLocalizationData":{"List":[{"LanguageCode":"de","YouTubeUrl":"file:///etc/passwd"}]}})json");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->CommonInfo->StoreUrl, "");
    EXPECT_EQ(info->CommonInfo->YouTubeUrl, "https://video.example/c");
    EXPECT_EQ(info->AppLocalizationData->List->at(0).YouTubeUrl, "");
    EXPECT_TRUE(log.Contains("CommonInfo.StoreUrl of test document"));
    EXPECT_TRUE(log.Contains("AppLocalizationData.List[0].YouTubeUrl of test document"));

    const auto featured = Read<FeaturedData>(
        R"({"Default":{"AdTypeSettings":[{"SpecialLink":"market://details?id=x"},{"SpecialLink":"http://plain.example"}]}})");
    ASSERT_TRUE(featured);
    EXPECT_EQ(featured->Default->AdTypeSettings.at(0).SpecialLink, "market://details?id=x");
    EXPECT_EQ(featured->Default->AdTypeSettings.at(1).SpecialLink, "");
    const auto icons = Read<IconData>(R"({"List":[{"IconTypeSettings":[{"SpecialLink":"itms-apps://apps.example/id1"}]}]})");
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->List->at(0).IconTypeSettings.at(0).SpecialLink, "itms-apps://apps.example/id1");
}

// Records are compared through their text, so a field that is written but not read back shows as a
// difference between the two dumps. The stamp is also compared as a time.
TEST(KrtRecords, AWrittenRecordReadsBackTheSame) {
    MediationData mediation;
    mediation.LastUpdateTime = KrtTime(std::chrono::milliseconds(1799999999123LL));
    mediation.AdaptersData = MediationAdaptersData{};
    mediation.AdaptersData->AdMobAdapterData = AdMobAdapterData{"ca-app-pub-0000000000000000~0000000000"};
    mediation.AdaptersData->KidozAdapterData = KidozAdapterData{"12345", "token"};
    mediation.AdTypesData = {{AdType::Interstitial,
                              {{MediationNetwork::AdMob, "zone-a", "zone-b"}, {MediationNetwork::CrosspromoBackFill, "bf", ""}}}};
    const auto text = Written(mediation);
    // Names follow the server's documents: DefaultZoneId goes out under ZoneId, and enum values
    // are written by name, not by number.
    EXPECT_NE(text.find(R"("ZoneId": "zone-a")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("AdType": "Interstitial")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Network": "CrosspromoBackFill")"), std::string::npos) << text;
    const auto back = Read<MediationData>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(Written(*back), text);
    EXPECT_EQ(back->LastUpdateTime, mediation.LastUpdateTime);

    FeaturedData featured;
    FeaturedLocalizationData entry;
    entry.LanguageCode = "de";
    entry.BundleId = "com.halvorn.shapes";
    entry.Enabled = true;
    AdTypeSettingsData settings;
    settings.AdType = AdType::Interstitial;
    settings.CooldownTimer = 30;
    settings.LimitShow = 3;
    settings.ClickDisable = 1;
    entry.AdTypeSettings = {settings};
    entry.ShowInApps = {"com.halvorn.murreltrain"};
    featured.List = std::vector{entry};
    const auto featuredText = Written(featured);
    // AdvertismentType is the result of a method, not a field to set: Interstitial gives
    // INTERSTITIAL, and the writer adds it to the object.
    EXPECT_NE(featuredText.find(R"("AdvertismentType": "INTERSTITIAL")"), std::string::npos) << featuredText;
    // Read back, the written AdvertismentType is ignored: it follows AdType.
    auto edited = nlohmann::json::parse(featuredText);
    edited["List"][0]["AdTypeSettings"][0]["AdvertismentType"] = "BANNER";
    const auto featuredBack = Read<FeaturedData>(edited.dump());
    ASSERT_TRUE(featuredBack);
    EXPECT_EQ(featuredBack->List->at(0).AdTypeSettings.at(0).AdvertismentType(), "INTERSTITIAL");
    // Writing again gives the text from before the edit, so BANNER left no trace.
    EXPECT_EQ(Written(*featuredBack), featuredText);

    IconTypeSettingsData winPopup;
    winPopup.IconType = CrosspromoIconType::WinPopup;
    EXPECT_EQ(winPopup.AdvertismentType(), "WINPOPUP");

    // Through a real cache file.
    storagetest::TempFolder folder;
    core::utils::FileManager::Configure(folder.Path(), nullptr);
    ASSERT_TRUE(core::utils::FileManager::Save("KRT/MediationData.dat", mediation).Ok());
    const auto cached = core::utils::FileManager::Load<MediationData>("KRT/MediationData.dat");
    // Comes before the checks on the loaded copy, since a failed ASSERT returns at once and would
    // skip it, leaving the manager configured for later tests.
    core::utils::FileManager::Reset();
    ASSERT_TRUE(cached.Ok() && cached.value);
    EXPECT_EQ(Written(*cached.value), text);
}

TEST(KrtRecords, StampsAreIsoTextWithTheirOffset) {
    const KrtTime moment(std::chrono::milliseconds(1799999999123LL)); // 2027-01-15T07:59:59.123Z
    // The offset is in minutes, may be negative, and shifts the clock text without changing the
    // moment: 07:59:59 less 5 h 30 min is 02:29:59, written with -05:30.
    EXPECT_EQ(KrtDateTime::ToIso(moment, 0), "2027-01-15T07:59:59.123+00:00");
    EXPECT_EQ(KrtDateTime::ToIso(moment, 120), "2027-01-15T09:59:59.123+02:00");
    EXPECT_EQ(KrtDateTime::ToIso(moment, -330), "2027-01-15T02:29:59.123-05:30");
    for (const char* text : {"2027-01-15T09:59:59.123+02:00", "2027-01-15T07:59:59.123Z", "2027-01-15T02:29:59.123-05:30"})
        EXPECT_EQ(KrtDateTime::ParseIso(text), moment) << text;
    // The local text depends on the machine's zone, so only the way there and back is checked.
    EXPECT_EQ(KrtDateTime::ParseIso(KrtDateTime::ToLocalIso(moment)), moment);
    EXPECT_EQ(KrtDateTime::ParseIso(KrtDateTime::ToIso(KrtDateTime::Min(), 0)), KrtDateTime::Min());
    // The fraction and the offset may both be left out.
    EXPECT_EQ(KrtDateTime::ParseIso("0001-01-01T00:00:00"), KrtDateTime::Min());
    // Each breaks one rule: no text, 29 February in a common year, month 13, hour 24, no time, a
    // one-digit offset, a point with no digits after it, and text after the end.
    for (const char* bad : {"", "2027-02-29T00:00:00", "2027-13-01T00:00:00", "2027-01-15T24:00:00", "2027-01-15",
                            "2027-01-15T08:39:59+2", "2027-01-15T08:39:59.Z", "2027-01-15T08:39:59 trailing"})
        EXPECT_FALSE(KrtDateTime::ParseIso(bad)) << bad;
    EXPECT_TRUE(KrtDateTime::ParseIso("2028-02-29T00:00:00"));
}

// The first entry with an equal code is taken, so de gives first.de and not second.de. Codes are
// neither shortened nor folded: pt does not find pt-br, DE does not find de, and both go to
// Default, as does an empty code.
TEST(KrtRecords, TheLanguageEntryIsTheFirstExactMatchElseTheDefault) {
    const auto plan = Read<BackFillData>(R"({
        "Default":{"LanguageCode":"en","MainApp":"default.app"},
        "List":[{"LanguageCode":"de","MainApp":"first.de"},{"LanguageCode":"de","MainApp":"second.de"},
                {"LanguageCode":"pt-br","MainApp":"pt.br"}]})");
    ASSERT_TRUE(plan);
    struct Case {
        const char* code;
        const char* mainApp;
    } cases[] = {{"de", "first.de"}, {"pt-br", "pt.br"}, {"pt", "default.app"}, {"DE", "default.app"}, {"", "default.app"}};
    for (const auto& c : cases) {
        const auto* entry = PickLocalization(*plan, c.code);
        ASSERT_TRUE(entry) << c.code;
        EXPECT_EQ(entry->MainApp, c.mainApp) << c.code;
    }
    const auto bare = Read<IconData>(R"({"List":[{"LanguageCode":"fr"}]})");
    ASSERT_TRUE(bare);
    // With no Default and no match the answer is null, which a caller must test for.
    EXPECT_EQ(PickLocalization(*bare, "de"), nullptr);
    EXPECT_NE(PickLocalization(*bare, "fr"), nullptr);
}

// The app x.y is in categories 7 and 12, and document order decides: 7. Ids are compared with
// case, so X.Y is in neither.
TEST(KrtRecords, AnAppsCategoryIsTheFirstThatListsIt) {
    const auto catalogue = Read<PlatformData>(R"({"CategoriesData":[
        {"CategoryId":"7","AppsList":[{"BundleId":"x.y"}]},
        {"CategoryId":"12","AppsList":[{"BundleId":"a.b"},{"BundleId":"x.y"}]},
        {"CategoryId":"","AppsList":[{"BundleId":"nowhere"}]}]})");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(krt::Utils::GetCategoryId(catalogue->CategoriesData, "x.y"), "7");
    EXPECT_EQ(krt::Utils::GetCategoryId(catalogue->CategoriesData, "a.b"), "12");
    EXPECT_EQ(krt::Utils::GetCategoryId(catalogue->CategoriesData, "X.Y"), "");
    // This app is listed, but under a category whose id is empty, so the result looks the same as
    // for an app not found.
    EXPECT_EQ(krt::Utils::GetCategoryId(catalogue->CategoriesData, "nowhere"), "");
    EXPECT_EQ(krt::Utils::GetCategoryId({}, "x.y"), "");
}

} // namespace
