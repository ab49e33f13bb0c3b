#include "core/localization/AppLanguageDefinition.h"
#include "core/localization/RawLanguageDefinition.h"
#include "engine/device/Locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

// The shipped app languages: the raw list plus Persian.
LocalizationLanguagesSettings ShippedLike() {
    std::vector<std::string> codes(RawLanguageDefinition::RawLanguageCodes.begin(),
                                   RawLanguageDefinition::RawLanguageCodes.end());
    codes.push_back("fa-ir");
    return {"en", false, codes};
}

// A narrow app whose default is not English, so the two fallbacks can be told apart.
LocalizationLanguagesSettings Narrow() {
    return {"de", false, {"de", "ru", "es-mx", "zh-tw", "id", "en"}};
}

engine::Locale DeviceIn(const std::string& language, const std::string& region) {
    engine::Locale locale(engine::Locale::Sources{});
    locale.SetOverride(engine::LocaleInfo{language, region});
    return locale;
}

struct DetectionCase {
    std::string language, region;
    std::string raw, shipped, narrow;
};

std::ostream& operator<<(std::ostream& os, const DetectionCase& c) {
    return os << c.language << "_" << c.region;
}

class Detection : public testing::TestWithParam<DetectionCase> {};

TEST_P(Detection, MapsTheDeviceLocaleIntoEachList) {
    const DetectionCase& c = GetParam();
    engine::Locale locale = DeviceIn(c.language, c.region);
    EXPECT_EQ(RawLanguageDefinition(locale).GetLanguageCode(), c.raw);
    EXPECT_EQ(
        AppLanguageDefinition(locale, ShippedLike(), engine::RuntimePlatform::Android).GetLanguageCode(),
        c.shipped);
    EXPECT_EQ(AppLanguageDefinition(locale, Narrow(), engine::RuntimePlatform::Android).GetLanguageCode(),
              c.narrow);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, Detection,
    testing::Values(
        // language, region -> raw, shipped app, narrow app (default "de")
        DetectionCase{"pt", "BR", "pt-br", "pt-br", "de"}, //
        DetectionCase{"pt", "PT", "pt", "pt", "de"},       //
        DetectionCase{"zh", "TW", "zh-tw", "zh-tw", "zh-tw"}, DetectionCase{"zh", "CN", "zh", "zh", "de"},
        // Hong Kong is not in the raw list; the app reads it as Taiwanese.
        DetectionCase{"zh", "HK", "zh", "zh-tw", "zh-tw"}, DetectionCase{"en", "GB", "en-gb", "en-gb", "en"},
        DetectionCase{"en", "US", "en", "en", "en"}, DetectionCase{"en", "AU", "en", "en", "en"},
        DetectionCase{"en", "", "en", "en", "en"}, DetectionCase{"fr", "CA", "fr-ca", "fr-ca", "de"},
        DetectionCase{"fr", "BE", "fr", "fr", "de"}, DetectionCase{"es", "US", "es-mx", "es-mx", "es-mx"},
        // Spanish of another region: the narrow app's one Spanish table before its default.
        DetectionCase{"es", "AR", "es", "es", "es-mx"}, DetectionCase{"de", "AT", "de", "de", "de"},
        // The withdrawn Hebrew code.
        DetectionCase{"iw", "IL", "he", "he", "de"}, DetectionCase{"he", "IL", "he", "he", "de"},
        // The withdrawn Indonesian code: only the app definition knows it (on Android).
        DetectionCase{"in", "ID", "en", "id", "id"}, DetectionCase{"id", "ID", "id", "id", "id"},
        // Ukrainian and Belarusian read as Russian only where they are not supported themselves.
        DetectionCase{"uk", "UA", "uk", "uk", "ru"}, DetectionCase{"be", "BY", "be", "be", "ru"},
        DetectionCase{"kk", "KZ", "kk", "kk", "de"}, DetectionCase{"fa", "IR", "en", "fa-ir", "de"},
        // Persian has one table: a bare code or another region finds it.
        DetectionCase{"fa", "", "en", "fa-ir", "de"}, DetectionCase{"fa", "AF", "en", "fa-ir", "de"},
        DetectionCase{"ar", "EG", "ar", "ar", "de"},
        // Matches nothing: the raw list falls to English, the app to its settings' default.
        DetectionCase{"sw", "KE", "en", "en", "de"}, DetectionCase{"qqq", "", "en", "en", "de"}));

TEST(AppLanguageDefinition, OldIndonesianCodeIsReadOnlyOnAndroid) {
    engine::Locale locale = DeviceIn("in", "ID");
    EXPECT_EQ(AppLanguageDefinition(locale, Narrow(), engine::RuntimePlatform::Android).GetLanguageCode(),
              "id");
    EXPECT_EQ(
        AppLanguageDefinition(locale, Narrow(), engine::RuntimePlatform::IPhonePlayer).GetLanguageCode(),
        "de");
    EXPECT_EQ(AppLanguageDefinition(locale, Narrow(), engine::RuntimePlatform::Linux).GetLanguageCode(),
              "de");
}

TEST(AppLanguageDefinition, RussianStandsInOnlyWhereTheLanguageHasNoTable) {
    LocalizationLanguagesSettings settings{"en", false, {"en", "ru", "uk", "zh-tw", "zh-hk"}};
    engine::Locale ukrainian = DeviceIn("uk", "UA");
    EXPECT_EQ(AppLanguageDefinition(ukrainian, settings, engine::RuntimePlatform::Android).GetLanguageCode(),
              "uk");
    engine::Locale belarusian = DeviceIn("be", "BY");
    EXPECT_EQ(AppLanguageDefinition(belarusian, settings, engine::RuntimePlatform::Android).GetLanguageCode(),
              "ru");
    // Hong Kong Chinese reads as Taiwanese whenever that is supported, even beside its own table...
    engine::Locale hongKong = DeviceIn("zh", "HK");
    EXPECT_EQ(AppLanguageDefinition(hongKong, settings, engine::RuntimePlatform::Android).GetLanguageCode(),
              "zh-tw");
    // ...and not at all without it.
    LocalizationLanguagesSettings noTaiwan{"en", false, {"en", "zh"}};
    EXPECT_EQ(AppLanguageDefinition(hongKong, noTaiwan, engine::RuntimePlatform::Android).GetLanguageCode(),
              "zh");
}

TEST(AppLanguageDefinition, WithoutSettingsNothingIsSupportedAndThereIsNoDefault) {
    engine::Locale locale = DeviceIn("en", "US");
    AppLanguageDefinition definition(locale, LocalizationLanguagesSettings{},
                                     engine::RuntimePlatform::Android);
    EXPECT_TRUE(definition.AutoDetectLanguage());
    EXPECT_EQ(definition.GetLanguageCode(), "");
}

} // namespace
