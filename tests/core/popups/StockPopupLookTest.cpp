#include "PopupLook.h"

#include <gtest/gtest.h>
#include "BuildPaths.h"

using namespace popuptest;
using core::PopupId;

namespace {
const std::vector<PopupId> Stock{PopupId::Win, PopupId::ConfirmExit, PopupId::Push, PopupId::Settings,
                                 PopupId::PopupParentControlAge};
} // namespace

TEST(StockPopupLook, EveryStockPopupFitsTheScreenAtEachAspect) {
    ExpectPopupsFitTheScreen(Stock);
}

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
    const std::filesystem::path tables =
        std::filesystem::path(GAME_SOURCE_RESOURCES) / "Localization" / "Text";
    for (const char* code : {"en", "ar", "fa-ir", "de"}) {
        SCOPED_TRACE(code);
        TableLocalization localization(tables / (std::string(code) + ".json"));
        ASSERT_TRUE(localization.Loaded());
        PopupHarness::Options options = WithText();
        options.appBindings = [&](engine::Container& c) {
            c.Bind<core::ILocalizationController>().FromInstance(localization);
        };
        LookRig rig(Screens[0], std::move(options));
        PopupHarness& h = rig.harness;
        h.manager->ShowPopup(PopupId::Settings);
        h.Settle();
        auto* top = h.Top();
        ASSERT_NE(top, nullptr);
        const bool rtl = localization.IsArabic();
        const std::string music = localization.GetText("Popup.Settings.Music");
        int rows = 0;
        for (auto* label : top->Owner().GetComponentsInChildren<engine::Label>()) {
            if (label->Text() != music) continue;
            ++rows;
            EXPECT_EQ(label->Alignment(), rtl ? "Right" : "Left");
            EXPECT_EQ(label->RightToLeft(), rtl);
            engine::Transform* row = label->GetTransform().Parent();
            while (row && row->Owner().Name() != "Row")
                row = row->Parent();
            ASSERT_NE(row, nullptr);
            engine::Transform* toggle = row->Owner().FindChild("Switch");
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(toggle->LocalPosition().x < 0, rtl);
        }
        EXPECT_EQ(rows, 1);
    }
}
