#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace core {

// Which font each language is drawn with, by font id (the asset's name under "Fonts/").
struct FontsHolderData {
    static constexpr std::string_view DefaultFont = "MainFont SDF";
    // Language code -> font id, for languages the default font does not suit; none so far.
    static const std::map<std::string, std::string, std::less<>>& CustomFonts() {
        static const std::map<std::string, std::string, std::less<>> fonts;
        return fonts;
    }
    // The rounded face of titles and button captions; where it lacks a script, the fallback chain answers.
    static constexpr std::string_view TitleFont = "Fonts/Title";
    // Fonts that are part of a design (the logo lettering, the titles) and stay whatever the language.
    static constexpr std::array<std::string_view, 2> NotReplacedFonts{"LogoFont SDF", "Title"};
};

} // namespace core
