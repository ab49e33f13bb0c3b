#pragma once
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct FontFile {
    std::string path;   // absolute, or relative to one of the font roots; or a family name for fc-match
    long faceIndex = 0; // face inside a collection (.ttc)
};

struct FontLibraryOptions {
    // Font asset resource path (what a label names, e.g. "Fonts/Main") -> its primary font.
    std::map<std::string, FontFile, std::less<>> assets;
    // The primary font of an asset name that is not in the table.
    FontFile defaultFont;
    std::vector<std::string> fontRoots{"/usr/share/fonts"};
    // Ask fc-match, once while the library is made, for fonts not found at their known paths.
    bool useFontconfig = true;
    bool useFallbackChain = true;
    std::size_t maxOpenFonts = 96;

    // Andika as "Fonts/Main" and as the default (the chain's first font when it is missing), Comfortaa Bold
    // as "Fonts/Title".
    static FontLibraryOptions Defaults();
};

// Fonts by file and pixel size, and one fallback chain behind every primary font, because SDL_ttf draws
// a string with one font and no single installed font covers every language: DejaVu Sans has Latin,
// Cyrillic, Arabic and Hebrew; the Noto fonts the rest (Devanagari, Thai, CJK and Korean, ...).
// Everything here runs on the main thread; discovery happens once, in the constructor.
class FontLibrary {
public:
    using FaceId = int;
    static constexpr FaceId NoFace = -1;

    explicit FontLibrary(FontLibraryOptions options = FontLibraryOptions::Defaults());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The primary face of a font asset; an unknown name logs once and gets the default font.
    FaceId PrimaryFace(std::string_view assetPath);
    const std::vector<FaceId>& FallbackChain() const { return _chain; }
    const FontFile& File(FaceId face) const { return _faces.at(static_cast<std::size_t>(face)).file; }
    std::size_t FaceCount() const { return _faces.size(); }

    bool HasGlyph(FaceId face, char32_t codePoint);
    // The first of the primary face and then the chain that has every glyph of the text (format
    // controls need none); NoFace when no single face covers it.
    FaceId PickFace(FaceId primary, std::u32string_view text);
    // The first face that has this one code point, or the primary when none has it.
    FaceId FaceFor(FaceId primary, char32_t codePoint);

    // The font of a face at a pixel size, opened on first use and kept (least recently used closed first
    // beyond maxOpenFonts). The pointer is valid until the next call of Get. Null when it cannot open.
    TTF_Font* Get(FaceId face, int pixelSize);

private:
    struct Face {
        FontFile file;
        TTF_Font* coverage = nullptr; // opened at a small size only to answer glyph questions
        bool broken = false;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };

    FaceId AddFace(const FontFile& file);
    std::string Locate(const FontFile& file, long* faceIndex) const;
    TTF_Font* Coverage(FaceId face);

    FontLibraryOptions _options;
    bool _ttfReady = false;
    std::vector<Face> _faces;
    std::vector<FaceId> _chain;
    std::map<std::string, FaceId, std::less<>> _assetFaces;
    FaceId _defaultFace = NoFace;
    std::set<std::string, std::less<>> _unknownAssetsLogged;
    std::map<std::pair<FaceId, int>, OpenFont> _open;
    std::uint64_t _useCounter = 0;
};

} // namespace engine
