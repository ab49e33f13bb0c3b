/*
 * Checks the components that put localized content on screen: labels, styled and framed texts,
 * sprites, objects, templates and language buttons. They are driven by the real controller, which
 * the fixture builds over tables in a temp folder and binds in a container. A component is added
 * to an object, receives the controller through Inject and gets its labels and key; it then
 * refreshes itself when Switch() changes the language. Much of the checking is about what survives
 * a change, such as authored alignment, font size and framing. Tests that switch more than once
 * build on the language left by the step before.
 */
#include "core/localization/ArabicFixerLabel.h"
#include "core/localization/GoogleSheetsLocalizationController.h"
#include "core/localization/LocalizationLabel.h"
#include "core/localization/LocalizationLabelWithBorderSprites.h"
#include "core/localization/LocalizationObject.h"
#include "core/localization/LocalizationSprite.h"
#include "core/localization/LocalizationTemplate.h"
#include "core/localization/LocalizationUtils.h"
#include "core/localization/StairsLocalizationLabel.h"
#include "core/ui/LocalizationChangerButton.h"
#include "core/utils/InvariantNumber.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/device/Locale.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <locale>
#include <memory>
#include <sstream>

using namespace core;

namespace {

// Shared by the labels of all tests in the process. The fonts are declared first because the
// renderer is built on them, and function statics are destroyed in reverse order of construction.
engine::TextRenderer& SharedText() {
    static engine::FontLibrary fonts;
    static engine::TextRenderer text(fonts);
    return text;
}

// The real localization controller over text tables on a temp folder: English, German, Arabic and Persian.
class LocalizedLabels : public testing::Test {
protected:
    // Must stay the first member, since the store and the resource root below take their paths
    // from it.
    storagetest::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> prefs =
        std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
    engine::Resources resources{{folder / "resources"}};
    engine::Locale locale{engine::Locale::Sources{}};
    // Stands before the controller, which is given its address, so the world is still there while
    // the controller is destroyed.
    engine::World world;
    std::unique_ptr<GoogleSheetsLocalizationController> controller;
    engine::Container container;

    void SetUp() override {
        // The settings list "en" but not "en-gb", so British English is detected as plain "en" and
        // each test starts in English.
        locale.SetOverride(engine::LocaleInfo{"en", "GB"});
        Write("Localization/Settings/LanguagesSettings.json",
              nlohmann::json{{"DefaultLanguageCode", "en"},
                             {"AutoDetectLanguage", true},
                             {"SupportedLanguages", {"en", "de", "ar", "fa-ir"}}}
                  .dump());
        Table("en", {{"Title", "Play"}, {"Tagged", "<color=#FF0000>Go</color>"}});
        Table("de", {{"Title", "Spielen"}, {"Tagged", "<color=#FF0000>Los</color>"}});
        // The closing tag of "Tagged" lacks its final bracket on purpose, so that one language has
        // a text whose tags do not match.
        Table("ar", {{"Title", "العب"}, {"Tagged", "<color=#FF0000>هيا</color"}});
        Table("fa-ir", {{"Title", "بازی"}, {"Tagged", "<color=#FF0000>برو</color>"}});
        // Comes after the files are written, because the constructor already chooses the language
        // and loads its table.
        controller = std::make_unique<GoogleSheetsLocalizationController>(
            GoogleSheetsLocalizationController::Dependencies{
                .resources = resources, .prefs = *prefs, .locale = locale, .templates = &world});
        // Components find the controller under this interface when a test calls Inject(container)
        // on them.
        container.Bind<ILocalizationController>().FromInstance(*controller);
    }
    void Write(const std::string& path, const std::string& text) { folder.Write("resources/" + path, text); }
    void Table(const std::string& code, nlohmann::json values) {
        Write("Localization/Text/" + code + ".json",
              nlohmann::json{{"LanguageCode", code}, {"TextValues", std::move(values)}}.dump());
    }
    // Puts the label on a child of the given object, as the component under test sits on the
    // parent. Alignment and size are set here, before the component sees the label, so they count
    // as the authored values it must return to.
    engine::Label& MakeLabel(engine::GameObject& on, const std::string& alignment, float size = 0.6f) {
        engine::GameObject& o = world.CreateObject("Text", &on.GetTransform());
        auto& label = o.AddComponent<engine::Label>(SharedText());
        label.SetAlignment(alignment);
        label.SetFontSize(size);
        return label;
    }
    // Counts as a manual pick, the same as a user's choice of language.
    void Switch(const std::string& code) { controller->LocalizationChange(code, true); }
};

} // namespace

// English to Arabic and back: shaped right-to-left text, left turned right, and back again; a label
// authored right-aligned also turns left outside Arabic. Persian counts as right to left too.
TEST_F(LocalizedLabels, ArabicTurnsLeftIntoRightAndBack) {
    engine::GameObject& o = world.CreateObject("Title");
    engine::Label& left = MakeLabel(o, "TopLeft");
    engine::Label& right = MakeLabel(o, "Right");
    engine::Label& centre = MakeLabel(o, "Center");
    auto& localized = o.AddComponent<LocalizationLabel>();
    // Lets the component move text to the other side with the language; without this flag just the
    // reading direction changes, as the end of the test shows.
    localized.SetArabicAlligment(true);
    localized.Inject(container);
    localized.SetLabels({&left, &right, &centre});
    localized.SetKey("Title");
    EXPECT_EQ(left.Text(), "Play");
    EXPECT_EQ(left.Alignment(), "TopLeft");
    // The side follows the language and is not merely flipped: authored "Right" shows as "Left" in
    // English and as "Right" in Arabic.
    EXPECT_EQ(right.Alignment(), "Left");
    EXPECT_FALSE(left.RightToLeft());

    Switch("ar");
    for (engine::Label* l : {&left, &right, &centre}) {
        EXPECT_EQ(l->Text(), "العب");
        EXPECT_TRUE(l->RightToLeft());
    }
    // Just the horizontal part changes, so "TopLeft" becomes "TopRight" and "Center" has no side
    // to change.
    EXPECT_EQ(left.Alignment(), "TopRight");
    EXPECT_EQ(right.Alignment(), "Right");
    EXPECT_EQ(centre.Alignment(), "Center");

    Switch("en");
    EXPECT_EQ(left.Text(), "Play");
    EXPECT_FALSE(left.RightToLeft());
    EXPECT_EQ(left.Alignment(), "TopLeft");
    EXPECT_EQ(right.Alignment(), "Left");

    Switch("fa-ir");
    EXPECT_TRUE(left.RightToLeft());
    EXPECT_EQ(left.Alignment(), "TopRight");

    // Without the mirror flag only the direction follows the language.
    engine::GameObject& plain = world.CreateObject("Plain");
    engine::Label& kept = MakeLabel(plain, "Left");
    auto& fixed = plain.AddComponent<LocalizationLabel>();
    fixed.Inject(container);
    fixed.SetLabels({&kept});
    fixed.SetKey("Title");
    // The language is still Persian from the switch above, so setting the key is enough to get
    // right-to-left text.
    EXPECT_TRUE(kept.RightToLeft());
    EXPECT_EQ(kept.Alignment(), "Left");
}

TEST_F(LocalizedLabels, FontSizeLimitPerLanguageElseTheAuthoredOne) {
    engine::GameObject& o = world.CreateObject("Title");
    engine::Label& label = MakeLabel(o, "Center", 0.6f);
    auto& localized = o.AddComponent<LocalizationLabel>();
    // Added before the labels and the key, so the German limit is known when the first text is
    // built.
    localized.CustomParams().push_back({"de", 0.4f});
    localized.Inject(container);
    localized.SetLabels({&label});
    localized.SetKey("Title");
    EXPECT_EQ(localized.DefaultParams().LocalizationCode, "default");
    EXPECT_FLOAT_EQ(label.FontSize(), 0.6f);
    Switch("de");
    EXPECT_FLOAT_EQ(label.FontSize(), 0.4f);
    EXPECT_EQ(label.Text(), "Spielen");
    // Arabic has no entry of its own, so the size must return to the authored 0.6 and not stay at
    // the German 0.4.
    Switch("ar");
    EXPECT_FLOAT_EQ(label.FontSize(), 0.6f);
}

// A text whose tags came apart is still shown, with a line saying so; a missing key shows nothing, or
// the fallback when one is given.
TEST_F(LocalizedLabels, BrokenTagsAreReportedAndMissingKeysShowTheFallback) {
    testsupport::LogCapture log;
    engine::GameObject& o = world.CreateObject("Title");
    engine::Label& label = MakeLabel(o, "Center");
    auto& localized = o.AddComponent<LocalizationLabel>();
    localized.Inject(container);
    localized.SetLabels({&label});
    localized.SetKey("Tagged");
    // The English text has matching tags. Checking this first shows that the line found below
    // comes from the Arabic text.
    EXPECT_FALSE(log.Contains(LocalizationLabel::TagsMismatch));
    Switch("ar");
    EXPECT_EQ(label.Text(), "<color=#FF0000>هيا</color");
    EXPECT_TRUE(log.Contains(LocalizationLabel::TagsMismatch));

    // Setting a key refreshes the label at once, so the previous text disappears even though no
    // text was found.
    localized.SetKey("Nowhere");
    EXPECT_EQ(label.Text(), "");
    localized.SetFallbackText("Play");
    // The same key is set again so that the label is rebuilt with the fallback in place.
    localized.SetKey("Nowhere");
    EXPECT_EQ(label.Text(), "Play");
}

// Off, a label misses the change; on again, it shows the language of now.
TEST_F(LocalizedLabels, ADisabledLabelCatchesUpWhenEnabled) {
    engine::GameObject& o = world.CreateObject("Title");
    engine::Label& label = MakeLabel(o, "Center");
    auto& localized = o.AddComponent<LocalizationLabel>();
    localized.Inject(container);
    localized.SetLabels({&label});
    localized.SetKey("Title");
    localized.SetEnabled(false);
    Switch("de");
    // The language changed while the component was off, so the label keeps its English text until
    // enabling refreshes it.
    EXPECT_EQ(label.Text(), "Play");
    localized.SetEnabled(true);
    EXPECT_EQ(label.Text(), "Spielen");
}

// Two styles over "ab c": a, then b, the blank as it is, then c in the first style again; every label
// shows the result.
TEST_F(LocalizedLabels, StairsStyleEachLetterInTurnAndSkipWhiteSpace) {
    // Each style holds a colour with channels from 0 to 1 and a vertical offset. In the second,
    // green 0.5 times 255 is 127.5, which rounds to 128, or 80 in hexadecimal, giving #0080FF.
    const std::vector<StairsLocalizationLabel::CharStyle> pattern{{{1, 0, 0, 1}, 5},
                                                                  {{0, 0.5f, 1, 1}, -2.5f}};
    EXPECT_EQ(StairsLocalizationLabel::Stairs("ab c", pattern),
              "<voffset=5><color=#FF0000>a</color></voffset>"
              "<voffset=-2.5><color=#0080FF>b</color></voffset>"
              " "
              "<voffset=5><color=#FF0000>c</color></voffset>");
    // Other white space (a tab, a no-break space, a line break) is kept too; a letter is a code point.
    EXPECT_EQ(StairsLocalizationLabel::Stairs("\u00e9\t\u00a0\n\u0416", pattern),
              "<voffset=5><color=#FF0000>\u00e9</color></voffset>\t\u00a0\n"
              "<voffset=-2.5><color=#0080FF>\u0416</color></voffset>");
    // With no styles there is nothing to take turns with, so the text comes back without tags.
    EXPECT_EQ(StairsLocalizationLabel::Stairs("ab", {}), "ab");

    engine::GameObject& o = world.CreateObject("Title");
    engine::Label& a = MakeLabel(o, "Center");
    engine::Label& b = MakeLabel(o, "Center");
    auto& stairs = o.AddComponent<StairsLocalizationLabel>();
    stairs.TitlePattern() = pattern;
    stairs.Inject(container);
    stairs.SetLabels({&a, &b});
    stairs.SetKey("Title");
    // "Play" is longer than the pattern, so the two styles alternate: P and a take the first, l
    // and y the second.
    EXPECT_EQ(a.Text(), StairsLocalizationLabel::Stairs("Play", pattern));
    EXPECT_EQ(b.Text(), a.Text());
}

// A process whose locale writes decimal commas still writes the rich text's numbers with a point.
TEST_F(LocalizedLabels, NumbersAreWrittenTheSameUnderAnotherProcessLocale) {
    // A number format with a decimal comma and a point between groups of three digits, so it works
    // even on a machine with no such locale installed.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet, so nothing here deletes it. A locale built this way
    // has no name and leaves C's own locale untouched, which is why setlocale is called separately
    // below.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // Passing null just asks for the current name. It is copied into a string because later
    // setlocale calls may overwrite the buffer it points to.
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    // Wherever a comma locale is installed, C's formatting takes it too.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "ru_RU.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    // A stream takes the global locale when it is constructed, so it has to be made after the
    // change. It proves that the comma format is active before the formatter is tested against it.
    std::ostringstream stream;
    stream << 1234.5;
    EXPECT_EQ(stream.str(), "1.234,5") << "the test's locale took no effect";
    EXPECT_EQ(utils::InvariantNumber::Format(1234.5), "1234.5");
    EXPECT_EQ(utils::InvariantNumber::Format(-0.25f), "-0.25");
    // Whole values are written without a decimal part, and very large ones, as in the next check,
    // in exponent form.
    EXPECT_EQ(utils::InvariantNumber::Format(3.0), "3");
    EXPECT_EQ(utils::InvariantNumber::Format(1e21), "1e+21");
    EXPECT_EQ(StairsLocalizationLabel::Stairs("a", {{{1, 1, 1, 1}, 1.5f}}),
              "<voffset=1.5><color=#FFFFFF>a</color></voffset>");
    // Both locales belong to the whole process and would leak into later tests. The checks above
    // are EXPECT and not ASSERT, so a failed one does not return early and skip this.
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);
}

TEST_F(LocalizedLabels, BorderSpritesFrameTheTextOnceWhateverTheRebuilds) {
    // The flag selects the side: in front of the text the space follows the sprite, behind the
    // text it precedes it. A name made of blanks gives nothing at all, not even the space.
    EXPECT_EQ(LocalizationLabelWithBorderSprites::BorderPart("star", true), "<sprite name=\"star\"> ");
    EXPECT_EQ(LocalizationLabelWithBorderSprites::BorderPart("star", false), " <sprite name=\"star\">");
    EXPECT_EQ(LocalizationLabelWithBorderSprites::BorderPart("  ", false), "");
    engine::GameObject& o = world.CreateObject("Title");
    engine::Label& label = MakeLabel(o, "Center");
    auto& framed = o.AddComponent<LocalizationLabelWithBorderSprites>();
    framed.Inject(container);
    framed.SetLabels({&label});
    framed.SetSymbols("star", "");
    framed.SetKey("Title");
    EXPECT_EQ(label.Text(), "<sprite name=\"star\"> Play");
    // Each rebuild frames the table's text afresh. If it framed what the label already shows, two
    // rebuilds would leave three stars.
    framed.Rebuild();
    framed.Rebuild();
    EXPECT_EQ(label.Text(), "<sprite name=\"star\"> Play");
    Switch("de");
    EXPECT_EQ(label.Text(), "<sprite name=\"star\"> Spielen");
}

TEST_F(LocalizedLabels, TheArabicFixerSetsAuthoredArabicRightToLeftOnce) {
    testsupport::LogCapture log;
    engine::GameObject& o = world.CreateObject("Sign");
    engine::Label& label = MakeLabel(o, "BottomLeft");
    // The text is set on the label directly; the fixer has no key and works here while the
    // language is English.
    label.SetText("مرحبا");
    auto& fixer = o.AddComponent<ArabicFixerLabel>();
    // Injected before it has labels, which logs a line but does not use up the one fix: the labels
    // given next are still corrected.
    fixer.Inject(container);
    EXPECT_TRUE(log.Contains(ArabicFixerLabel::NoLabels)) << "enabled without labels";
    fixer.SetLabels({&label});
    EXPECT_TRUE(fixer.AlreadyFixed());
    EXPECT_TRUE(label.RightToLeft());
    EXPECT_EQ(label.Alignment(), "BottomRight");
    EXPECT_EQ(label.Text(), "مرحبا");
    // Puts the alignment back by hand, so that a second fix on reactivation would show up as
    // "Right".
    label.SetAlignment("Left");
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(label.Alignment(), "Left") << "once per object";
}

TEST_F(LocalizedLabels, ObjectsSpritesAndTemplatesFollowTheLanguage) {
    // One object per language, the default for the others.
    engine::GameObject& holder = world.CreateObject("Signs");
    engine::GameObject& fallback = world.CreateObject("Default", &holder.GetTransform());
    engine::GameObject& german = world.CreateObject("German", &holder.GetTransform());
    // Switched off by hand, since the starting language is English and the default object should
    // be the visible one.
    german.SetActive(false);
    auto& objects = holder.AddComponent<LocalizationObject>();
    objects.SetDefaultObject(&fallback);
    objects.AddObject("de", &german);
    objects.Inject(container);
    EXPECT_TRUE(fallback.ActiveSelf());
    Switch("de");
    EXPECT_TRUE(german.ActiveSelf());
    EXPECT_FALSE(fallback.ActiveSelf());
    // Arabic has no object of its own, so the German one goes off and the default returns.
    Switch("ar");
    EXPECT_FALSE(german.ActiveSelf());
    EXPECT_TRUE(fallback.ActiveSelf());

    // A sprite named after the key and the code.
    struct Recorder : UniversalSprite {
        using UniversalSprite::UniversalSprite;
        // Keeps each requested name in order, copied into a string because a string_view does not
        // own its characters.
        std::vector<std::string> names;
        void SetSprite(std::string_view name) override { names.emplace_back(name); }
        engine::Renderer* Target() const override { return nullptr; }
    };
    engine::TweenEngine tweens(world.GetTime());
    auto& recorder = world.CreateObject("Logo").AddComponent<Recorder>(tweens);
    auto& sprite = recorder.Owner().AddComponent<LocalizationSprite>();
    sprite.SetKey("Logo");
    sprite.SetSprites({&recorder});
    // The key and the sprite are already set, so injecting requests a name straight away. The
    // language is still Arabic from the switch above, hence "Logo_ar" comes first.
    sprite.Inject(container);
    Switch("de");
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"Logo_ar", "Logo_de"}));

    // A template per language, made under the object; the one before goes; none for English.
    int made = 0;
    // The factories capture the counter by reference and the code by value, since the loop
    // variable is gone by the time a factory runs.
    for (const char* code : {"de", "ar"})
        world.RegisterTemplate(LocalizationUtils::GetLocalizedTemplatePath(code, "Badge"),
                               [&made, code](engine::World& w, engine::Transform* parent,
                                             engine::Container&) -> engine::GameObject& {
                                   ++made;
                                   return w.CreateObject(std::string("Badge_") + code, parent);
                               });
    engine::GameObject& slot = world.CreateObject("Slot");
    slot.GetTransform().SetLocalPosition({3, 4, 0});
    auto& templ = slot.AddComponent<LocalizationTemplate>();
    templ.Inject(container);
    // The language is German here and both the controller and the key are now known, so the
    // template is made without waiting for a change.
    templ.SetKey("Badge");
    ASSERT_NE(templ.Made(), nullptr);
    EXPECT_EQ(templ.Made()->Name(), "Badge_de");
    EXPECT_EQ(templ.Made()->GetTransform().Parent(), &slot.GetTransform());
    // The slot was moved to x = 3 beforehand; a local x of 0 shows that the made object sits at
    // the slot's own origin.
    EXPECT_FLOAT_EQ(templ.Made()->GetTransform().LocalPosition().x, 0);
    Switch("ar");
    EXPECT_EQ(templ.Made()->Name(), "Badge_ar");
    Switch("en");
    EXPECT_EQ(templ.Made(), nullptr);
    // One object for German and one for Arabic: English made none, and no template was built
    // twice.
    EXPECT_EQ(made, 2);
}

// The button of the current language looks active and does nothing; another one switches for good.
TEST_F(LocalizedLabels, LanguageButtonsShowTheCurrentLanguageAndSwitchToTheirs) {
    // Stands in for a drawn sprite and remembers the last colour it was given, so the test can
    // read the button's state without rendering.
    struct Tint : UniversalSprite {
        using UniversalSprite::UniversalSprite;
        engine::Color color;
        void SetColor(engine::Color c) override { color = c; }
        void SetSprite(std::string_view) override {}
        engine::Renderer* Target() const override { return nullptr; }
    };
    engine::TweenEngine tweens(world.GetTime());
    auto make = [&](const std::string& code) -> std::pair<LocalizationChangerButton*, Tint*> {
        engine::GameObject& o = world.CreateObject("Language_" + code);
        o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
        o.AddComponent<engine::UIItem>();
        auto& tint = o.AddComponent<Tint>(tweens);
        auto& button = o.AddComponent<LocalizationChangerButton>();
        button.SetLocalizationCode(code);
        button.SetStateSprite(&tint);
        engine::GameObject& tick = world.CreateObject("Tick", &o.GetTransform());
        button.ActiveStateObjects().emplace_back(&tick);
        // Comes last so that the code, the sprite and the tick are in place when the button first
        // shows its state.
        button.Inject(container);
        return {&button, &tint};
    };
    auto [english, englishTint] = make("en");
    auto [german, germanTint] = make("de");
    EXPECT_EQ(englishTint->color.g, LocalizationChangerButton::DefaultActiveColor.g);
    EXPECT_EQ(germanTint->color.g, LocalizationChangerButton::DefaultInactiveColor.g);
    EXPECT_TRUE(english->Owner().FindChild("Tick")->Owner().ActiveSelf());
    EXPECT_FALSE(german->Owner().FindChild("Tick")->Owner().ActiveSelf());

    int changes = 0;
    // Subscribed after both buttons exist, so the count covers just the changes caused by the
    // clicks.
    auto counting = controller->OnLocalizationChange.Subscribe([&](const std::string&) { ++changes; });
    // English is already current, so the click must not reach the controller as a change; choosing
    // the same code there would be announced again.
    english->SimulateClick();
    EXPECT_EQ(changes, 0);
    german->SimulateClick();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(controller->CurrentLanguageCode(), "de");
    EXPECT_TRUE(controller->IsManualLanguage());
    // Both buttons react to the one change: the clicked one takes the active colour, and the other
    // loses its tick without being touched.
    EXPECT_EQ(germanTint->color.g, LocalizationChangerButton::DefaultActiveColor.g);
    EXPECT_FALSE(english->Owner().FindChild("Tick")->Owner().ActiveSelf());
}
