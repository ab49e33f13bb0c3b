/*
 * Checks how the stock popups are laid out: that they fit the screen, that their labels fit in the
 * shipped languages, and that rows and buttons swap sides for right-to-left text. The first two
 * checks pass the popup list to shared helpers. The mirroring checks build a fresh rig for each
 * language code, show one popup, let it settle and read positions from the live objects. The
 * expected direction comes from the same text table the popup is bound to.
 */
#include "PopupLook.h"

#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>
#include "BuildPaths.h"

using namespace popuptest;
using core::PopupId;

namespace {
const std::vector<PopupId> Stock{PopupId::Win, PopupId::ConfirmExit, PopupId::Push, PopupId::Settings,
                                 PopupId::PopupParentControlAge};

// A popup rig speaking one of the shipped text tables.
struct LanguageRig {
    // The order of the members matters: localization is built before rig, whose options refer to
    // it, and is destroyed after it.
    explicit LanguageRig(const std::string& code)
        : localization(std::filesystem::path(GAME_SOURCE_RESOURCES) / "Localization" / "Text" / (code + ".json")),
          rig(Screens[0], Options(localization)) {}
    static PopupHarness::Options Options(TableLocalization& localization) {
        PopupHarness::Options options = WithText();
        // The table is captured by reference, so it must outlive every call of this hook.
        options.appBindings = [&localization](engine::Container& c) {
            c.Bind<core::ILocalizationController>().FromInstance(localization);
        };
        return options;
    }
    TableLocalization localization;
    LookRig rig;
};
} // namespace

TEST(StockPopupLook, EveryStockPopupFitsTheScreenAtEachAspect) {
    ExpectPopupsFitTheScreen(Stock);
}

// Guards the language suite below, which takes its cases from the same list: a lost table would
// otherwise only mean one test fewer. Adding or removing a table means changing this number.
TEST(StockPopupLook, TheGameShipsThirtyTextTables) {
    EXPECT_EQ(ShippedTextTables().size(), 30u);
}

class StockPopupLanguage : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(StockPopupLanguage, EveryLabelFitsItsBox) {
    ExpectLabelsFitInLanguage(GetParam(), Stock);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, StockPopupLanguage, ::testing::ValuesIn(ShippedTextTables()),
                         LanguageName);

// The settings rows read from the right in Arabic and Persian: symbol, words aligned right, switch on the
// left; in the other languages the other way round.
TEST(StockPopupLook, SettingsRowsMirrorRightToLeft) {
    PackedResources packed;
    for (const char* code : {"en", "ar", "fa-ir", "de"}) {
        SCOPED_TRACE(code);
        LanguageRig language(code);
        TableLocalization& localization = language.localization;
        ASSERT_TRUE(localization.Loaded());
        PopupHarness& h = language.rig.harness;
        h.manager->ShowPopup(PopupId::Settings);
        h.Settle();
        auto* top = h.Top();
        ASSERT_NE(top, nullptr);
        const bool rtl = localization.IsArabic();
        const std::string music = localization.GetText("Popup.Settings.Music");
        // Counts the matching labels, so a popup without the music row fails instead of passing
        // through an empty loop.
        int rows = 0;
        for (auto* label : top->Owner().GetComponentsInChildren<engine::Label>()) {
            if (label->Text() != music) continue;
            ++rows;
            EXPECT_EQ(label->Alignment(), rtl ? "Right" : "Left");
            EXPECT_EQ(label->RightToLeft(), rtl);
            // Climbs from the label to the nearest ancestor named "Row", ending at null when there
            // is none, and looks for the switch from there.
            engine::Transform* row = label->GetTransform().Parent();
            while (row && row->Owner().Name() != "Row")
                row = row->Parent();
            ASSERT_NE(row, nullptr);
            engine::Transform* toggle = row->Owner().FindChild("Switch");
            ASSERT_NE(toggle, nullptr);
            // Both directions are tested at once: x must be negative in a right-to-left language
            // and zero or more in the others.
            EXPECT_EQ(toggle->LocalPosition().x < 0, rtl);
        }
        EXPECT_EQ(rows, 1);
    }
}

// The yes and no of the quit dialog and of the reminder question read from the right in Arabic and Persian:
// yes, the first answer, stands on the right there and on the left elsewhere.
TEST(StockPopupLook, DialogButtonsMirrorRightToLeft) {
    PackedResources packed;
    for (const char* code : {"en", "ar", "fa-ir"}) {
        for (PopupId id : {PopupId::ConfirmExit, PopupId::Push}) {
            SCOPED_TRACE(std::string(code) + " " + PopupHarness::Name(id));
            LanguageRig language(code);
            TableLocalization& localization = language.localization;
            ASSERT_TRUE(localization.Loaded());
            PopupHarness& h = language.rig.harness;
            h.manager->ShowPopup(id);
            h.Settle();
            auto* top = h.Top();
            ASSERT_NE(top, nullptr);
            const engine::Transform* yes = nullptr;
            const engine::Transform* no = nullptr;
            for (auto* collider : top->Owner().GetComponentsInChildren<engine::BoxCollider>()) {
                if (collider->Owner().Name() == "YesButton") yes = &collider->GetTransform();
                if (collider->Owner().Name() == "NoButton") no = &collider->GetTransform();
            }
            // Both must be found before the comparison below reads through them.
            ASSERT_TRUE(yes && no);
            EXPECT_EQ(yes->Position().x > no->Position().x, localization.IsArabic());
        }
    }
}
