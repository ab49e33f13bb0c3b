/*
 * Checks that languages without a font of their own share one main font, loaded a single time, and
 * that the logo font is exempt from replacement.
 */
#include "core/sprites/FontsHolder.h"
#include "core/layout/LocalizationRig.h"
#include "core/sprites/FontsHolderData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(FontsHolder, EveryLanguageWithoutItsOwnFontGetsTheMainFontLoadedOnce) {
    layouttest::LocalizationRig texts;
    std::vector<std::string> loads;
    // The holder loads through this function, so recording the paths shows how often it really
    // loads.
    core::FontsHolder holder(*texts.localization, [&](const std::string& path) {
        loads.push_back(path);
        return core::FontAsset::FromResourcePath(path);
    });
    const core::FontAsset& font = holder.GetCurrentFont();
    EXPECT_EQ(font.name, "MainFont SDF");
    EXPECT_EQ(font.resourcePath, "Fonts/MainFont SDF");
    for (const char* code : {"ru", "de"}) {
        texts.Switch(code);
        // Without this check a switch that did nothing would pass the font comparison below.
        ASSERT_EQ(texts.localization->CurrentLanguageCode(), code);
        EXPECT_EQ(holder.GetCurrentFont().resourcePath, "Fonts/MainFont SDF") << code;
    }
    EXPECT_EQ(loads, std::vector<std::string>{"Fonts/MainFont SDF"});
    EXPECT_EQ(core::FontsHolder::GetDemandFontId("zz"), core::FontsHolderData::DefaultFont);
}

TEST(FontsHolder, TheLogoFontIsNeverReplacedByNameOrPath) {
    EXPECT_FALSE(core::FontsHolder::NeedToCustomFont("LogoFont SDF"));
    EXPECT_FALSE(core::FontsHolder::NeedToCustomFont("Fonts/LogoFont SDF"));
    EXPECT_TRUE(core::FontsHolder::NeedToCustomFont("MainFont SDF"));
    EXPECT_TRUE(core::FontsHolder::NeedToCustomFont("Fonts/Main"));
    // The last part of the path has to match the logo font's name in full; a longer name that
    // contains it is replaced.
    EXPECT_TRUE(core::FontsHolder::NeedToCustomFont("Fonts/LogoFont SDF Bold"));
}
