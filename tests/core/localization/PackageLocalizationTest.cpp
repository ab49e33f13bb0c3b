/*
 * Builds the localization controller over a world, a preference store and a device locale, then
 * checks which language it settles on, saves and announces. Make overrides the locale, adds a
 * LanguageManager with the given languages to the world and constructs the controller, which has
 * its language by the time Make returns. A test that wants a saved code must therefore write it to
 * the store before calling Make. Later changes are read back from the controller's own answers,
 * the store and the list of codes heard.
 */
#include "core/localization/PackageLocalizationController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/device/Locale.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/localization/LanguageManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::PackageLocalizationController;
using platform::PackageLanguage;

namespace {

PackageLanguage Language(std::string code, std::string hello) {
    // Blank is present with an empty text, so a test can tell it from a key that is absent.
    // Language("de", "Hallo") yields Flags/Hallo under Flag.
    return {std::move(code), {{"Hello", hello}, {"Blank", ""}}, {{"Flag", "Flags/" + hello}}};
}

// A package with the given languages on an object of its own, a store on a temporary folder and a device
// in the given locale.
struct PackageRig : ::testing::Test {
    // Members are destroyed in reverse order, so the store is gone before the folder that holds
    // its file.
    storagetest::TempFolder folder;
    engine::World world;
    std::unique_ptr<engine::PreferenceStore> prefs =
        std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
    engine::Locale locale{engine::Locale::Sources{}};
    platform::LanguageManager* manager = nullptr;
    std::vector<std::string> heard;
    engine::Subscription listening;

    void TearDown() override { world.Shutdown(); }

    std::unique_ptr<PackageLocalizationController> Make(std::vector<PackageLanguage> languages,
                                                        engine::LocaleInfo device) {
        // The override comes first because the controller picks its language while it is being
        // constructed.
        locale.SetOverride(device);
        manager =
            &world.CreateObject("Localization").AddComponent<platform::LanguageManager>(std::move(languages));
        auto controller = std::make_unique<PackageLocalizationController>(*manager, *prefs, locale);
        listening =
            controller->OnLocalizationChange.Subscribe([this](const std::string& c) { heard.push_back(c); });
        return controller;
    }
    std::string Saved() const {
        return prefs->GetString(PackageLocalizationController::SavedLanguageCodeKey, "");
    }
};

std::vector<PackageLanguage> Standard() {
    return {Language("en", "Hello"),  Language("de", "Hallo"),   Language("pt-BR", "Olá"),
            Language("ru", "Привет"), Language("zh-CN", "你好"), Language("ar", "مرحبا"),
            Language("he", "שלום")};
}

} // namespace

TEST_F(PackageRig, TheDeviceLanguageIsPickedAndSavedWhenNothingWasSaved) {
    // The package has none of uk, be and zh-TW: the first two fall to ru, the last to zh-CN.
    // Austrian German falls to plain de, and Japanese finds no substitute.
    const struct {
        engine::LocaleInfo device;
        const char* expected; // empty: the package keeps no language
    } Cases[] = {
        {{"pt", "BR"}, "pt-BR"}, {{"de", "AT"}, "de"},    {{"uk", "UA"}, "ru"},
        {{"be", ""}, "ru"},      {{"zh", "TW"}, "zh-CN"}, {{"ja", "JP"}, ""},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.device.Identifier());
        // A round saves the code it picks, and a saved code beats the device, so without this the
        // first round's pt-BR would decide the next one.
        prefs->DeleteAll();
        auto controller = Make(Standard(), c.device);
        EXPECT_EQ(controller->CurrentLanguageCode(), c.expected);
        EXPECT_EQ(controller->CurrentRawLanguageCode(), c.expected);
        EXPECT_EQ(Saved(), c.expected);
    }
}

TEST_F(PackageRig, ASavedCodeWinsAndAChangeIsSavedThenHeard) {
    prefs->SetString(PackageLocalizationController::SavedLanguageCodeKey, "he");
    auto controller = Make(Standard(), {"de", "DE"});
    EXPECT_EQ(controller->CurrentLanguageCode(), "he");
    EXPECT_TRUE(controller->IsArabic()) << "right to left";
    EXPECT_TRUE(manager->Owner().IsPersistent()) << "the manager is kept across scenes";

    heard.clear();
    // The code is matched without regard to case, and the package's own spelling is what gets
    // saved and announced.
    controller->LocalizationChange("PT-br", true);
    EXPECT_EQ(controller->CurrentLanguageCode(), "pt-BR");
    EXPECT_EQ(Saved(), "pt-BR");
    EXPECT_EQ(heard, std::vector<std::string>{"pt-BR"});
    EXPECT_FALSE(controller->IsArabic());

    // A code the package lacks changes nothing.
    controller->LocalizationChange("fr", true);
    EXPECT_EQ(controller->CurrentLanguageCode(), "pt-BR");
    EXPECT_EQ(Saved(), "pt-BR");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(PackageRig, TextsAndObjectsComeFromThePackageAndWhatIsMissingIsLogged) {
    auto controller = Make(Standard(), {"de", ""});
    EXPECT_TRUE(controller->HasText("Hello"));
    EXPECT_EQ(controller->GetText("Hello"), "Hallo");
    EXPECT_EQ(controller->GetLocalizedObject("Flag"), "Flags/Hallo");
    testsupport::LogCapture log;
    EXPECT_FALSE(controller->HasText("Nope"));
    EXPECT_EQ(controller->GetText("Nope"), "");
    EXPECT_TRUE(log.Contains("Missing text with key: Nope"));
    // A blank text and a missing key both answer with an empty string; the log line is what tells
    // them apart.
    EXPECT_EQ(controller->GetText("Blank"), "");
    EXPECT_TRUE(log.Contains("Empty localized text with key: Blank, languageCode: de"));
    EXPECT_FALSE(controller->GetLocalizedObject("Nope"));
    EXPECT_EQ(controller->GetLanguageCode(), "") << "the package cannot tell";
}

TEST_F(PackageRig, ASavedCodeThePackageLacksLeavesNoLanguageAndAGoneManagerAnswersEmpty) {
    // The device asks for de, which the package has, yet it does not step in for a saved code that
    // cannot be used.
    prefs->SetString(PackageLocalizationController::SavedLanguageCodeKey, "xx");
    testsupport::LogCapture log;
    auto controller = Make(Standard(), {"de", ""});
    EXPECT_EQ(controller->CurrentLanguageCode(), "");
    EXPECT_EQ(Saved(), "xx") << "kept as it was";
    EXPECT_EQ(controller->GetText("Hello"), "");

    manager->Owner().Destroy();
    world.Step(1.0 / 60.0);
    EXPECT_EQ(controller->CurrentLanguageCode(), "");
    EXPECT_FALSE(controller->HasText("Hello"));
    // The package had de, but with its manager destroyed the change has nothing to act on and must
    // not reach the store.
    controller->LocalizationChange("de", true);
    EXPECT_EQ(Saved(), "xx");
}
