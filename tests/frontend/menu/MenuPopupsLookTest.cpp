#include "MenuRig.h"
#include "core/popups/TableLocalization.h"
#include "engine/text/Label.h"
#include "frontend/menu/SelectSubCategoryPopup.h"

#include <gtest/gtest.h>

using core::PopupId;
using gameplay::CategoryID;

namespace {

// Every boxed label under `root` fits its box; returns how many there were and whether one showed a text
// of the table. Of a label drawn with a rim only the text itself, its holder's last child, is measured: the
// rim copies have the same text, size and box.
std::pair<int, bool> CheckLabels(engine::GameObject& root, const popuptest::TableLocalization& table) {
    int boxed = 0;
    bool fromTable = false;
    for (auto* label : root.GetComponentsInChildren<engine::Label>()) {
        if (!label->HasFitBox()) continue;
        const engine::Transform* holder = label->GetTransform().Parent();
        if (holder && &holder->GetChild(holder->ChildCount() - 1) != &label->GetTransform()) continue;
        ++boxed;
        fromTable = fromTable || table.Shows(label->Text());
        const engine::Vec2 size = label->RenderedSize(), box = label->FitBox();
        constexpr float Slack = 1.0f / engine::Label::TextPixelsPerUnit;
        EXPECT_TRUE(label->Fits()) << "'" << label->Text() << "' does not fit even at its smallest size";
        EXPECT_LE(size.x, box.x + Slack) << label->Text();
        if (box.y > 0) {
            EXPECT_LE(size.y, box.y + Slack) << label->Text();
        }
    }
    return {boxed, fromTable};
}

} // namespace

// In each text table the game ships (a test per table), each sub-category card of every category and each
// switch of the parents' popup shows the table's text inside its box.
class MenuPopupsLanguage : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(MenuPopupsLanguage, EveryLabelFitsItsBox) {
    const std::filesystem::path file = GetParam();
    const std::array<CategoryID, 7> categories{
        CategoryID::Animals,     CategoryID::Colors, CategoryID::Numbers,  CategoryID::Plants,
        CategoryID::Professions, CategoryID::Shapes, CategoryID::Transport};
    popuptest::TableLocalization localization(file);
    ASSERT_TRUE(localization.Loaded()) << file;
    menutest::MenuRig rig({.appBindings = [&](engine::Container& c) {
        c.Bind<core::ILocalizationController>().FromInstance(localization);
    }});
    auto& h = rig.h();
    h.manager->ShowPopup(PopupId::SelectSubCategory, {}, core::PopupArgs(CategoryID::Animals));
    h.Settle();
    auto* popup = dynamic_cast<frontend::SelectSubCategoryPopup*>(h.Top());
    ASSERT_NE(popup, nullptr);
    for (CategoryID category : categories) {
        SCOPED_TRACE(file.stem().string() + " " + std::string(core::utils::EnumName(category)));
        popup->SetCategory(category);
        h.Frames(1);
        ASSERT_NE(popup->Content(), nullptr);
        const auto [boxed, fromTable] = CheckLabels(popup->Content()->Owner(), localization);
        EXPECT_GE(boxed, 5) << "a name on each card";
        EXPECT_TRUE(fromTable);
    }
    h.manager->ClosePopup();
    h.Settle();
    SCOPED_TRACE(file.stem().string() + " ParentalCustomization");
    h.manager->ShowPopup(PopupId::ParentalCustomization);
    h.Settle();
    ASSERT_EQ(h.manager->LastPopupId(), PopupId::ParentalCustomization);
    const auto [boxed, fromTable] = CheckLabels(h.Top()->Owner(), localization);
    EXPECT_GT(boxed, 7);
    EXPECT_TRUE(fromTable) << "the title at least";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MenuPopupsLanguage, ::testing::ValuesIn(popuptest::ShippedTextTables()),
                         popuptest::LanguageName);
