/*
 * Runs the localization controller against real JSON files, a real preference database and a
 * device locale that the test dictates. Each test writes its settings and text tables first and
 * makes the controller afterwards, because construction already picks a language, loads its table
 * and saves the choice. Later calls to LocalizationChange go through the same selection, so the
 * tests compare the current code, the saved code, the manual flag and the raw code after each
 * step. The last test builds the controller through the installer and container instead of the
 * fixture.
 */
#include "core/install/LocalizationInstaller.h"
#include "core/localization/GoogleSheetsLocalizationController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/device/Locale.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace core;
using Controller = GoogleSheetsLocalizationController;

namespace {

// The braces turn into a JSON object because each inner list is a pair that starts with a string;
// the vector of codes becomes an array.
std::string Settings(const std::string& defaultCode, bool autoDetect, const std::vector<std::string>& codes) {
    return nlohmann::json{{"DefaultLanguageCode", defaultCode},
                          {"AutoDetectLanguage", autoDetect},
                          {"SupportedLanguages", codes}}
        .dump();
}

// Each table also carries "Blank" with an empty value, so a test can tell a key that exists
// without text from a key that is absent.
std::string Table(const std::string& code, const std::string& hello) {
    return nlohmann::json{{"LanguageCode", code}, {"TextValues", {{"Hello", hello}, {"Blank", ""}}}}.dump();
}

// A resource root and a preference database on a temp folder, and a device whose locale the test sets.
// Controllers made by Make() see one preference store; Restart() reopens it from disk, as a new run does.
class Localization : public testing::Test {
protected:
    // Declared first because the members below build their paths from it; members are initialized
    // in declaration order and destroyed in reverse, so the store closes before the folder object
    // goes.
    storagetest::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> prefs = OpenPrefs();
    engine::Resources resources{{folder / "resources"}};
    engine::Locale locale{engine::Locale::Sources{}};

    // German differs from the "en" default of the standard app, so a result of "de" shows that
    // detection worked and not that the default was used.
    void SetUp() override { SetDevice("de", "DE"); }

    std::unique_ptr<engine::PreferenceStore> OpenPrefs() {
        return std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
    }
    void SetDevice(const std::string& language, const std::string& region) {
        locale.SetOverride(engine::LocaleInfo{language, region});
    }
    void WriteResource(const std::string& path, const std::string& text) {
        folder.Write("resources/" + path, text);
    }
    void WriteSettings(const std::string& defaultCode, bool autoDetect,
                       const std::vector<std::string>& codes) {
        // Calling this again replaces the earlier settings, which lets a test start from the
        // standard app and widen its language list before making a controller.
        WriteResource("Localization/Settings/LanguagesSettings.json",
                      Settings(defaultCode, autoDetect, codes));
    }
    void WriteTable(const std::string& code, const std::string& hello) {
        WriteResource("Localization/Text/" + code + ".json", Table(code, hello));
    }
    // en, de, fr, ru, ar and fa-ir, each with a table; "en" is the default.
    void WriteStandardApp(bool autoDetect) {
        WriteSettings("en", autoDetect, {"en", "de", "fr", "ru", "ar", "fa-ir"});
        WriteTable("en", "Hello");
        WriteTable("de", "Hallo");
        WriteTable("fr", "Bonjour");
        WriteTable("ru", "Привет");
        WriteTable("ar", "مرحبا");
        WriteTable("fa-ir", "سلام");
    }

    // The controller works on the fixture's own store, so it must be gone before Restart()
    // destroys that store. Without a world in templates, lookups of localized objects find
    // nothing.
    std::unique_ptr<Controller> Make(const engine::World* templates = nullptr) {
        return std::make_unique<Controller>(Controller::Dependencies{
            .resources = resources, .prefs = *prefs, .locale = locale, .templates = templates});
    }
    void Restart() {
        // The old store has to be closed before the new one opens. Assignment alone would run
        // OpenPrefs() first, and both stores would be open on the same file for a moment.
        prefs.reset(); // flushes
        prefs = OpenPrefs();
    }
};

TEST_F(Localization, StartsInTheDetectedLanguageAndRemembersIt) {
    WriteStandardApp(false);
    auto controller = Make();
    EXPECT_EQ(controller->CurrentLanguageCode(), "de");
    EXPECT_EQ(controller->GetText("Hello"), "Hallo");
    EXPECT_EQ(controller->CurrentRawLanguageCode(), "de");
    // No LocalizationChange was called, so this value was saved by construction itself; the manual
    // flag below stays off because nobody picked the language.
    EXPECT_EQ(prefs->GetString(Controller::SavedLanguageCodeKey, ""), "de");
    EXPECT_FALSE(controller->IsManualLanguage());
}

// One combination of the detection setting and the kind of pick, with the state expected after the
// restart. The name becomes part of the test's name, so it must be unique and made of characters
// GoogleTest accepts there.
struct RestartCase {
    std::string name;
    bool autoDetect;
    bool manualPick;
    // after a restart on a device now set to Russian
    std::string language;
    bool manual;
    std::string raw;
};

// Localization already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class AfterRestart : public Localization, public testing::WithParamInterface<RestartCase> {};

// The user (or the app) picks French on a German device, then the app restarts on a Russian one.
TEST_P(AfterRestart, SavedChoiceAgainstDetection) {
    const RestartCase& c = GetParam();
    WriteStandardApp(c.autoDetect);
    // The temporary controller first detects "de", then switches to "fr", and is destroyed at the
    // end of this statement, before Restart() closes the store it uses.
    Make()->LocalizationChange("fr", c.manualPick);
    Restart();
    SetDevice("ru", "RU");

    auto controller = Make();
    EXPECT_EQ(controller->CurrentLanguageCode(), c.language);
    EXPECT_EQ(controller->GetText("Hello"), c.language == "fr" ? "Bonjour" : "Привет");
    EXPECT_EQ(controller->SavedLanguageCode(), c.language); // detection overwrites the saved code
    EXPECT_EQ(controller->IsManualLanguage(), c.manual);    // and never clears the manual flag
    EXPECT_EQ(prefs->GetInt(Controller::SavedLanguageIsManualKey, 0), c.manual ? 1 : 0);
    // A manual pick in the raw list leads the SDK; otherwise the device does.
    EXPECT_EQ(controller->CurrentRawLanguageCode(), c.raw);
}

// With detection off, "fr" survives both kinds of pick, but the raw code is "fr" after a manual
// pick and "ru" after an automatic one. With detection on, the Russian device wins both times; the
// manual flag still keeps its value from before the restart.
INSTANTIATE_TEST_SUITE_P(
    Choices, AfterRestart,
    testing::Values(RestartCase{"KeptWhenDetectionIsOff", false, true, "fr", true, "fr"},
                    RestartCase{"AutomaticPickKeptButNotManual", false, false, "fr", false, "ru"},
                    RestartCase{"ReplacedWhenDetectionIsOn", true, true, "ru", true, "ru"},
                    RestartCase{"AutomaticPickReplacedWhenDetectionIsOn", true, false, "ru", false, "ru"}),
    [](const testing::TestParamInfo<RestartCase>& info) { return info.param.name; });

TEST_F(Localization, RawCodeFollowsTheDeviceUntilTheUserPicks) {
    WriteStandardApp(false);
    SetDevice("uk", "UA"); // no Ukrainian table, Russian stands in
    auto controller = Make();
    EXPECT_EQ(controller->CurrentLanguageCode(), "ru");
    // The raw list has Ukrainian, so the raw code stays "uk" although the app itself shows
    // Russian.
    EXPECT_EQ(controller->CurrentRawLanguageCode(), "uk");

    // Persian is not in the raw list: the SDK gets the settings' default.
    controller->LocalizationChange("fa-ir", true);
    EXPECT_EQ(controller->CurrentRawLanguageCode(), "en");
    controller->LocalizationChange("ar", true);
    EXPECT_EQ(controller->CurrentRawLanguageCode(), "ar");
}

TEST_F(Localization, UnsupportedCodeFallsToTheDetectedLanguage) {
    WriteStandardApp(false);
    auto controller = Make();
    // Moves away from "de" first, so that the first pass of the loop proves a switch to the
    // detected language. Staying on "fr" or falling to the default "en" would both fail the check.
    controller->LocalizationChange("fr", false);
    for (const std::string code : {"ja", "", "xx-yy"}) {
        controller->LocalizationChange(code, true);
        EXPECT_EQ(controller->CurrentLanguageCode(), "de") << code;
        EXPECT_EQ(controller->SavedLanguageCode(), "de") << code;
    }
    // Codes are compared in lower case.
    controller->LocalizationChange("FR", false);
    EXPECT_EQ(controller->CurrentLanguageCode(), "fr");
}

TEST_F(Localization, EveryChangeIsAnnouncedAndReportedOnceInjected) {
    WriteStandardApp(false);
    auto controller = Make();
    std::vector<std::string> heard, reported;
    auto subscription =
        controller->OnLocalizationChange.Subscribe([&](const std::string& c) { heard.push_back(c); });
    controller->SetLanguagePropertySetter([&](const std::string& c) { reported.push_back(c); });

    controller->Initialize(); // what the container would call; it does not (see the installer test)
    controller->LocalizationChange("fr", true);
    controller->LocalizationChange("fr", true); // the same code does the same work again
    // "ja" is not supported, so it resolves to the detected "de" before anyone is told; listeners
    // receive the language in use and not the code that was asked for.
    controller->LocalizationChange("ja", false);
    // Subscribers hear the three changes, while the property setter also receives the starting
    // "de".
    EXPECT_EQ(heard, (std::vector<std::string>{"fr", "fr", "de"}));
    EXPECT_EQ(reported, (std::vector<std::string>{"de", "fr", "fr", "de"}));
}

TEST_F(Localization, RightToLeftForTheRightToLeftLanguagesOnly) {
    WriteStandardApp(false);
    // The standard app has no Hebrew, so the settings are written again with "he" added before the
    // controller is made.
    WriteSettings("en", false, {"en", "de", "fr", "ru", "ar", "fa-ir", "he"});
    WriteTable("he", "שלום");
    auto controller = Make();
    const std::vector<std::pair<std::string, bool>> cases = {
        {"ar", true}, {"fa-ir", true}, {"he", true}, {"ru", false}, {"en", false}};
    // "ru" and "en" come after the three right-to-left codes, so the flag must also be seen going
    // back to false.
    for (const auto& [code, rtl] : cases) {
        controller->LocalizationChange(code, true);
        EXPECT_EQ(controller->IsArabic(), rtl) << code;
    }
}

TEST_F(Localization, MissingAndEmptyTextsAreEmptyAndLogged) {
    WriteStandardApp(false);
    auto controller = Make();
    // Capturing starts after construction, so the line counts below cover just the text lookups.
    testsupport::LogCapture log;
    EXPECT_FALSE(controller->HasText("Nope"));
    EXPECT_EQ(controller->GetText("Nope"), "");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Missing text with key: Nope"));
    EXPECT_TRUE(log.Contains("Empty localized text with key: Nope, languageCode: de"));

    EXPECT_TRUE(controller->HasText("Blank"));
    EXPECT_EQ(controller->GetText("Blank"), "");
    // "Blank" exists, so it adds one line where the absent key left two; the found "Hello" below
    // adds none and the count stays at three.
    EXPECT_EQ(log.Lines().size(), 3u);

    EXPECT_EQ(controller->GetText("Hello"), "Hallo");
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(Localization, MissingTableFallsBackToTheDefaultThenToAnEmptyTable) {
    WriteSettings("en", false, {"en", "de", "it"});
    WriteTable("en", "Hello");
    WriteResource("Localization/Text/de.json", "{ not json");
    // Here the capture must start before Make(), since the damaged table is met during
    // construction.
    testsupport::LogCapture log;
    auto controller = Make(); // device in German: a damaged table
    // The current code names the table actually in use, while the saved code further down keeps
    // the choice.
    EXPECT_EQ(controller->CurrentLanguageCode(), "en");
    EXPECT_EQ(controller->GetText("Hello"), "Hello");
    EXPECT_TRUE(log.Contains("no text table for \"de\"; the table of \"en\" is used instead"));
    // The choice itself stands, so a fixed table shows at the next start.
    EXPECT_EQ(controller->SavedLanguageCode(), "de");

    controller->LocalizationChange("it", true); // supported, but no file at all
    EXPECT_EQ(controller->GetText("Hello"), "Hello");

    // The change below asks for "it" again and no longer finds the default's text, so tables are
    // looked up anew on a change. With neither table there, the current code is the requested "it"
    // and the table is empty.
    std::filesystem::remove(folder / "resources/Localization/Text/en.json");
    controller->LocalizationChange("it", true);
    EXPECT_EQ(controller->CurrentLanguageCode(), "it");
    EXPECT_FALSE(controller->HasText("Hello"));
    EXPECT_EQ(controller->GetText("Hello"), "");
}

TEST_F(Localization, MissingSettingsUseTheEnglishTableOrNothing) {
    WriteTable("en", "Hello");
    WriteTable("de", "Hallo");
    testsupport::LogCapture log;
    auto controller = Make();
    EXPECT_TRUE(log.Contains("no usable language settings"));
    EXPECT_EQ(controller->DefaultLanguageCode(), "");
    // The device is German and a German table exists, but without settings no language counts as
    // supported, so the English table is used. The raw code still follows the device.
    EXPECT_EQ(controller->CurrentLanguageCode(), "en");
    EXPECT_EQ(controller->GetText("Hello"), "Hello");
    EXPECT_EQ(controller->CurrentRawLanguageCode(), "de");

    std::filesystem::remove_all(folder / "resources");
    auto bare = Make();
    EXPECT_EQ(bare->GetText("Hello"), "");
    bare->LocalizationChange("de", true);
    EXPECT_EQ(bare->CurrentLanguageCode(), "en");
    // After the manual request the raw code no longer follows the German device and is "en".
    EXPECT_EQ(bare->CurrentRawLanguageCode(), "en");
}

TEST_F(Localization, DamagedTablePartsAreSkipped) {
    WriteSettings("en", false, {"en", "de"});
    WriteTable("en", "Hello");
    // This table has no LanguageCode, and one value is a number. The bad entry is left out while
    // its neighbour "Hello" still loads.
    WriteResource("Localization/Text/de.json", R"({"TextValues": {"Hello": "Hallo", "Count": 3}})");
    testsupport::LogCapture log;
    auto controller = Make();
    EXPECT_EQ(controller->CurrentLanguageCode(), "de"); // no code in the table: the asked one
    EXPECT_EQ(controller->GetText("Hello"), "Hallo");
    EXPECT_FALSE(controller->HasText("Count"));
    EXPECT_TRUE(log.Contains("\"Count\" is not text"));
}

TEST_F(Localization, LocalizedObjectsAreTemplatesPerLanguage) {
    WriteStandardApp(false);
    engine::World world;
    // Just German gets a template. The lookup returns its path without building the object; the
    // lambda names its return type because a deduced one would drop the reference.
    world.RegisterTemplate(
        "Localization/Templates/de/Logo",
        [](engine::World& w, engine::Transform* parent, engine::Container&) -> engine::GameObject& {
            return w.CreateObject("Logo", parent);
        });
    auto controller = Make(&world);
    EXPECT_EQ(controller->GetLocalizedObject("Logo"), "Localization/Templates/de/Logo");

    testsupport::LogCapture log;
    controller->LocalizationChange("fr", true);
    EXPECT_EQ(controller->GetLocalizedObject("Logo"), std::nullopt);
    EXPECT_TRUE(log.Contains("\"Logo\" for the language \"fr\""));
    EXPECT_EQ(Make(nullptr)->GetLocalizedObject("Logo"), std::nullopt);
}

// Counts the initialize calls the container makes.
class CountingController : public Controller {
public:
    using Controller::Controller;
    // Hides the base behaviour on purpose, so the count shows whether the container made the call.
    void Initialize() override { ++initializeCalls; }
    int initializeCalls = 0;
};

TEST_F(Localization, InstallerMakesTheControllerEagerlyUnderItsInterfaceOnly) {
    WriteStandardApp(false);
    engine::Engine gameEngine({});
    // The locale is set on the engine's own device and not on the fixture's, which says German;
    // "fr" below therefore shows that the installer takes the engine's locale.
    gameEngine.DeviceLocale().SetOverride(engine::LocaleInfo{"fr", "FR"});
    engine::Container container(&gameEngine.GetWorld());
    container.Bind<engine::Engine>().FromInstance(gameEngine);
    container.Bind<engine::Resources>().FromInstance(resources);
    container.Bind<engine::PreferenceStore>().FromInstance(*prefs);
    LocalizationInstaller<CountingController>::Install(container);

    container.Start();
    // Made while the container started, before anyone asked for it.
    EXPECT_EQ(prefs->GetString(Controller::SavedLanguageCodeKey, ""), "fr");
    auto& controller = container.Resolve<ILocalizationController>();
    EXPECT_EQ(controller.CurrentLanguageCode(), "fr");
    EXPECT_EQ(&controller, &container.Resolve<ILocalizationController>());
    // The downcast holds because the installer was given CountingController. Zero calls means that
    // starting the container did not run Initialize().
    EXPECT_EQ(static_cast<CountingController&>(controller).initializeCalls, 0);
    EXPECT_FALSE(container.HasBinding<Controller>());
    container.Dispose();
}

} // namespace
