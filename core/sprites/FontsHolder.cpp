/*
 * Picks the font for the current language and keeps the last one loaded. The language code gives a
 * font id, the id gives a resource path, and the loader turns that into an asset.
 */
#include "core/sprites/FontsHolder.h"

#include "core/sprites/FontsHolderData.h"
#include "engine/text/FontLibrary.h"

#include <algorithm>

namespace core {

// "Fonts/MainFont SDF" gets the name "MainFont SDF"; a path without a slash is its own name.
FontAsset FontAsset::FromResourcePath(std::string resourcePath) {
    const std::size_t slash = resourcePath.rfind('/');
    std::string name = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
    return {std::move(name), std::move(resourcePath)};
}

// The loader captures the library by reference, so the library must outlive every holder using it.
FontsHolder::FontLoader FontsHolder::LibraryLoader(engine::FontLibrary& fonts) {
    return [&fonts](const std::string& resourcePath) {
        fonts.PrimaryFace(resourcePath);
        return FontAsset::FromResourcePath(resourcePath);
    };
}

FontsHolder::FontsHolder(ILocalizationController& localizationController, FontLoader loader)
    : _localizationController(localizationController), _loader(std::move(loader)) {
    if (!_loader)
        _loader = [](const std::string& resourcePath) { return FontAsset::FromResourcePath(resourcePath); };
}

// The returned reference points into the cache: a call after a language change that needs another
// font overwrites what it refers to.
const FontAsset& FontsHolder::GetCurrentFont() {
    std::string id = GetDemandFontId(_localizationController.CurrentLanguageCode());
    if (!_currentFont || _currentFont->FontId != id) {
        std::string path(FontsResourcesPath);
        // The path copies the id before the id is moved into the cache below.
        path.replace(path.find("{0}"), 3, id);
        FontAsset font = _loader(path);
        _currentFont = CurrentFontData{std::move(id), std::move(font)};
    }
    return _currentFont->Font;
}

// Compares only the last path part, so "LogoFont SDF" and "Fonts/LogoFont SDF" both give false.
bool FontsHolder::NeedToCustomFont(std::string_view fontAsset) {
    const std::size_t slash = fontAsset.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? fontAsset : fontAsset.substr(slash + 1);
    const auto& keep = FontsHolderData::NotReplacedFonts;
    return std::find(keep.begin(), keep.end(), name) == keep.end();
}

std::string FontsHolder::GetDemandFontId(std::string_view languageCode) {
    const auto& custom = FontsHolderData::CustomFonts();
    if (auto it = custom.find(languageCode); it != custom.end()) return it->second;
    return std::string(FontsHolderData::DefaultFont);
}

} // namespace core
