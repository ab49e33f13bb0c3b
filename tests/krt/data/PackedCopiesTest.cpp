/*
 * Loads the packed JSON documents for one platform and checks them against each other, not against
 * fixed texts. The fixture points the static FileManager at a temporary folder and the packed
 * resources, and resets it when the test ends. Every document is parsed first, with the log
 * watched. The bundle ids of the catalogue then go into one set, and the later checks of the app
 * documents and the promotion plans look their ids up there. That is why the catalogue part has to
 * run before the others.
 */
#include "core/files/FileManager.h"
#include "core/localization/RawLanguageDefinition.h"
#include "engine/storage/Resources.h"
#include "krt/data/AssetBundlesData.h"
#include "krt/data/BackFillData.h"
#include "krt/data/FeaturedData.h"
#include "krt/data/IconData.h"
#include "krt/data/KrtDocument.h"
#include "krt/data/MediationData.h"
#include "krt/data/PlatformData.h"
#include "krt/data/Utils.h"
#include "krt/loader/LoadPaths.h"
#include "krt/loader/SafeRemoteText.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using namespace krt::data;
using krt::Platform;
using krt::loader::LoadPaths;
using krt::loader::SafeRemoteText;

constexpr const char* ThisApp = "com.halvorn.murreltrain";

// The copies packed into the app, read as the loaders read them.
class PackedCopies : public ::testing::TestWithParam<Platform> {
protected:
    // The members below are built before this body runs and destroyed after the destructor's body,
    // so both exist for as long as FileManager is configured with them.
    PackedCopies() { core::utils::FileManager::Configure(data.Path(), &resources); }
    ~PackedCopies() override { core::utils::FileManager::Reset(); }

    // EXPECT is used because gtest's ASSERT macros return without a value and can't stand in a
    // function that returns T. With no text, both checks report the same path and a default T
    // comes back, so the test goes on and later checks may fail as a result. Look at the first
    // failure.
    template <class T> T Packed(const std::string& path) {
        const auto text = core::utils::FileManager::LoadResource(path);
        EXPECT_TRUE(text.Ok() && text.value) << path;
        auto record = text.value ? KrtDocument::Read<T>(*text.value, path) : std::nullopt;
        EXPECT_TRUE(record) << path;
        return record.value_or(T{});
    }
    // "fa-ir" passes without being looked up in the raw code list; any other code has to be in it,
    // spelled exactly the same.
    void ExpectLanguage(const std::string& code) {
        const auto& raw = core::RawLanguageDefinition::RawLanguageCodes;
        EXPECT_TRUE(code == "fa-ir" || std::find(raw.begin(), raw.end(), code) != raw.end()) << code;
    }
    // An empty link means there is none and passes; only a link with text has to satisfy the allow
    // rule.
    void ExpectLink(const std::string& link) {
        EXPECT_TRUE(link.empty() || SafeRemoteText::IsAllowedLink(link)) << link;
    }

    storagetest::TempFolder data;
    engine::Resources resources{engine::Resources::DefaultRoots()};
};

TEST_P(PackedCopies, EveryCopyReadsAndHoldsTogether) {
    const Platform platform = GetParam();
    // The capture has to stand before the first read. One line logged while any of the documents
    // is loaded fails the check after them, even if the document itself came back.
    testsupport::LogCapture log;
    // The false asks for a resource path without its extension, such as KRT/Android/PlatformData.
    const auto catalogue = Packed<PlatformData>(LoadPaths::PlatformDataLoadPath.GetResourcesPath(platform, false));
    const auto app = Packed<AppInfoData>(LoadPaths::AppInfoLoadPath.GetResourcesPath(platform, false));
    const auto mainApp = Packed<AppInfoData>(LoadPaths::BackFillPreCacheAppInfoLoadPath.GetResourcesPath(platform, false));
    const auto mediation = Packed<MediationData>(LoadPaths::MediationDataLoadPath.GetResourcesPath(platform, false));
    const auto bundles = Packed<AssetBundlesData>(LoadPaths::AssetBundlesDataLoadPath.GetResourcesPath(platform, false));
    const auto backFill = Packed<BackFillData>(LoadPaths::CrosspromoBackFillLoadPath.GetResourcesPath(platform, false));
    const auto featured = Packed<FeaturedData>(LoadPaths::CrosspromoFeaturedLoadPath.GetResourcesPath(platform, false));
    const auto icons = Packed<IconData>(LoadPaths::CrosspromoIconLoadPath.GetResourcesPath(platform, false));
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());

    // The catalogue: this app in exactly one category; every id a safe segment.
    EXPECT_EQ(catalogue.Platform, platform);
    // The set folds repeated ids into one, so it can't tell whether an app is listed twice. The
    // separate counter does that for this app.
    std::set<std::string> listed;
    int homes = 0;
    for (const auto& category : catalogue.CategoriesData) {
        EXPECT_TRUE(SafeRemoteText::IsSafeSegment(category.CategoryId)) << category.CategoryId;
        for (const auto& entry : category.AppsList) {
            EXPECT_TRUE(SafeRemoteText::IsSafeSegment(entry.BundleId)) << entry.BundleId;
            listed.insert(entry.BundleId);
            // The comparison adds 0 or 1. An app listed in two categories, or twice in one, gives
            // 2 and fails the check for exactly 1.
            homes += entry.BundleId == ThisApp;
        }
    }
    EXPECT_EQ(homes, 1);
    EXPECT_FALSE(krt::Utils::GetCategoryId(catalogue.CategoriesData, ThisApp).empty());
    // Captures the set by reference and is first called once the loops above have filled it.
    auto expectListed = [&](const std::string& bundleId) { EXPECT_TRUE(listed.count(bundleId)) << bundleId; };

    // The app documents: who they describe, their links and a caption in every language.
    for (const auto* info : {&app, &mainApp}) {
        // These are asserts because the lines below dereference the optionals; a missing part ends
        // the whole test here. MediationModulesStatuses only has to be present, its content is not
        // looked at.
        ASSERT_TRUE(info->CommonInfo && info->AppLocalizationData && info->MediationModulesStatuses);
        expectListed(info->CommonInfo->BundleId);
        EXPECT_FALSE(info->CommonInfo->StoreUrl.empty());
        ExpectLink(info->CommonInfo->StoreUrl);
        ExpectLink(info->CommonInfo->YouTubeUrl);
        ASSERT_TRUE(info->AppLocalizationData->Default);
        // A document without a list is accepted here and the loop has nothing to do; the default
        // entry was required just above.
        for (const auto& entry : info->AppLocalizationData->List.value_or(std::vector<AppLocalization>{})) {
            ExpectLanguage(entry.LanguageCode);
            EXPECT_TRUE(SafeRemoteText::IsSafeSegment(entry.LanguageCode));
            EXPECT_FALSE(entry.IconDesciption.empty()) << entry.LanguageCode;
            ExpectLink(entry.YouTubeUrl);
        }
    }
    // Only the first document must describe this app. The other one just has to name an app from
    // the catalogue.
    EXPECT_EQ(app.CommonInfo->BundleId, ThisApp);
    EXPECT_EQ(app.AppLocalizationData->List->size(), 30u) << "a caption for every language of the game";
    // A non-null pick is not enough: the entry has to carry the very code asked for, so a raw
    // language served with another language's caption fails.
    for (const auto& code : core::RawLanguageDefinition::RawLanguageCodes) {
        const auto* entry = krt::PickLocalization(*app.AppLocalizationData, code);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->LanguageCode, code);
    }

    // Mediation: zones for every advert type, each with an id.
    for (const auto type : {krt::AdType::Banner, krt::AdType::Interstitial, krt::AdType::Rewarded}) {
        const auto found = std::find_if(mediation.AdTypesData.begin(), mediation.AdTypesData.end(),
                                        [&](const MediationAdTypeData& d) { return d.AdType == type; });
        // Has to be an assert, since the next line dereferences the iterator. The message names
        // the advert type that has no entry.
        ASSERT_NE(found, mediation.AdTypesData.end()) << core::AdTypeName(type);
        EXPECT_FALSE(found->ZonesData.empty());
        for (const auto& zone : found->ZonesData) {
            EXPECT_NE(zone.Network, krt::MediationNetwork::Unknown);
            EXPECT_FALSE(zone.DefaultZoneId.empty());
        }
    }
    ASSERT_TRUE(mediation.AdaptersData && mediation.AdaptersData->AdMobAdapterData);

    // Bundles: names as segments, 128-bit hashes.
    for (const auto* list : {&bundles.VoicesBundles, &bundles.HdGraphicsBundles}) {
        EXPECT_FALSE(list->empty());
        for (const auto& bundle : *list) {
            EXPECT_TRUE(SafeRemoteText::IsSafeSegment(bundle.Name)) << bundle.Name;
            // Each hex digit holds 4 bits, so 32 digits make the 128. The check below takes lower
            // case only: a hash written with "AB" fails.
            EXPECT_EQ(bundle.Hash.size(), 32u);
            EXPECT_EQ(bundle.Hash.find_first_not_of("0123456789abcdef"), std::string::npos) << bundle.Hash;
            EXPECT_GT(bundle.Version, 0);
        }
    }

    // The plans: every promoted app in the catalogue, every language a raw code, every link allowed.
    auto plan = [&](const auto& document, auto each) {
        ASSERT_TRUE(document.Default);
        each(*document.Default);
        // decltype of the dereferenced optional is a const reference; decay_t strips that to the
        // plain list type, whose empty value stands in for a missing list.
        for (const auto& entry : document.List.value_or(std::decay_t<decltype(*document.List)>{})) {
            ExpectLanguage(entry.LanguageCode);
            each(entry);
        }
    };
    // A back-fill entry needs a main app and at least one other app, each found in the catalogue.
    plan(backFill, [&](const BackFillLocalizationData& e) {
        expectListed(e.MainApp);
        EXPECT_FALSE(e.OtherApps.empty());
        for (const auto& id : e.OtherApps)
            expectListed(id);
    });
    // ShowInApps may be empty, which passes; the ids it does hold must be in the catalogue. A show
    // limit of 0 fails, as does a settings list with other than three entries.
    plan(featured, [&](const FeaturedLocalizationData& e) {
        expectListed(e.BundleId);
        for (const auto& id : e.ShowInApps)
            expectListed(id);
        EXPECT_EQ(e.AdTypeSettings.size(), 3u);
        for (const auto& s : e.AdTypeSettings) {
            EXPECT_NE(s.AdType, krt::AdType::Unknown);
            EXPECT_GT(s.LimitShow, 0);
            ExpectLink(s.SpecialLink);
        }
    });
    plan(icons, [&](const IconLocalizationData& e) {
        expectListed(e.BundleId);
        for (const auto& id : e.ShowInApps)
            expectListed(id);
        EXPECT_EQ(e.IconTypeSettings.size(), 3u);
        for (const auto& s : e.IconTypeSettings) {
            EXPECT_NE(s.IconType, krt::CrosspromoIconType::Unknown);
            ExpectLink(s.SpecialLink);
        }
    });
}

// The enum name becomes the suffix of the test name in place of an index. gtest wants such names
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothPlatforms, PackedCopies, ::testing::Values(Platform::Android, Platform::iOS),
                         [](const auto& info) { return std::string(core::utils::EnumName(info.param)); });

} // namespace
