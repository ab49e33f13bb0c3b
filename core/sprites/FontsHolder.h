#pragma once
#include "core/localization/ILocalizationController.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class FontLibrary;
}

namespace core {

// A font asset as labels name it: the resource path a label is given, and the asset's name (its last part).
struct FontAsset {
    std::string name;
    std::string resourcePath;

    static FontAsset FromResourcePath(std::string resourcePath);
};

// The font asset for the current language, loaded once per font id and kept until the language asks for
// another one.
class FontsHolder {
public:
    static constexpr std::string_view FontsResourcesPath = "Fonts/{0}";
    // Loads the asset at a resource path. The default only names it; LibraryLoader also opens it in the
    // font library, which logs a font it does not know and draws it with its default font.
    using FontLoader = std::function<FontAsset(const std::string& resourcePath)>;
    static FontLoader LibraryLoader(engine::FontLibrary& fonts);

    explicit FontsHolder(ILocalizationController& localizationController, FontLoader loader = {});

    const FontAsset& GetCurrentFont();
    // False for the fonts that are never replaced. Takes an asset's name or its resource path.
    static bool NeedToCustomFont(std::string_view fontAsset);
    static std::string GetDemandFontId(std::string_view languageCode);

private:
    struct CurrentFontData {
        std::string FontId;
        FontAsset Font;
    };

    ILocalizationController& _localizationController;
    FontLoader _loader;
    std::optional<CurrentFontData> _currentFont;
};

} // namespace core
