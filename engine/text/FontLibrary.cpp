/*
 * Finds font files once at construction and afterwards answers which face can draw a text and
 * hands out opened fonts. Each file and face index pair becomes one entry in a shared list, and a
 * FaceId is its index there; the fallback chain, the asset table and the default all hold such
 * ids. Glyph questions go through one small font per face, while drawing fonts are opened per
 * pixel size in a bounded cache. A face whose file fails to open is marked broken, so it is not
 * opened again by either way.
 */
#include "engine/text/FontLibrary.h"

#include "engine/Log.h"
#include "engine/text/Unicode.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {
constexpr const char* Tag = "FontLibrary";
constexpr int CoverageSize = 16;

// A font's known place and the family name that can find it elsewhere. The index belongs to the
// file at the known path; an answer from fc-match brings its own.
struct KnownFont {
    const char* relativePath; // under a font root, as Debian's packages install it
    long faceIndex;
    const char* family; // what fc-match is asked for when the path is missing
};

constexpr const char* ReadingFont = "truetype/andika/Andika-Regular.ttf";
constexpr const char* TitleFont = "truetype/comfortaa/Comfortaa-Bold.ttf";

// The fallback chain, in order. Latin, Cyrillic and Vietnamese come first from Andika, whose single-storey
// a and g are the letters children learn to read; Arabic (with Persian) and Hebrew from DejaVu; the CJK
// collection's Japanese face also holds the Chinese hanzi and Korean hangul.
constexpr KnownFont Chain[] = {
    {ReadingFont, 0, "Andika"},
    {"truetype/dejavu/DejaVuSans.ttf", 0, "DejaVu Sans"},
    {"truetype/noto/NotoSans-Regular.ttf", 0, "Noto Sans"},
    {"truetype/noto/NotoSansArabic-Regular.ttf", 0, "Noto Sans Arabic"},
    {"truetype/noto/NotoSansHebrew-Regular.ttf", 0, "Noto Sans Hebrew"},
    {"truetype/noto/NotoSansDevanagari-Regular.ttf", 0, "Noto Sans Devanagari"},
    {"truetype/noto/NotoSansThai-Regular.ttf", 0, "Noto Sans Thai"},
    {"opentype/noto/NotoSansCJK-Regular.ttc", 0, "Noto Sans CJK JP"},
    {"truetype/noto/NotoSansBengali-Regular.ttf", 0, "Noto Sans Bengali"},
    {"truetype/noto/NotoSansTamil-Regular.ttf", 0, "Noto Sans Tamil"},
    {"truetype/noto/NotoSansLao-Regular.ttf", 0, "Noto Sans Lao"},
    {"truetype/noto/NotoSansArmenian-Regular.ttf", 0, "Noto Sans Armenian"},
    {"truetype/noto/NotoSansGeorgian-Regular.ttf", 0, "Noto Sans Georgian"},
    {"truetype/noto/NotoSansSymbols-Regular.ttf", 0, "Noto Sans Symbols"},
};

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The cast matters: std::tolower is undefined for negative values, which bytes of a non-ASCII name
// can be where char is signed.
std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One fc-match call; only for a family whose file is not where Debian puts it.
std::string AskFontconfig(const std::string& family, long* faceIndex) {
    // The family is placed between single quotes in a shell command, so a name holding a quote,
    // backslash or newline counts as not found.
    if (family.find_first_of("'\\\n") != std::string::npos) return {};
    const std::string command =
        "fc-match -f '%{file}\\n%{index}\\n%{family}' -- '" + family + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[512];
    // fgets may return part of a long line, so the pieces are joined first and split into lines
    // afterwards.
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    pclose(pipe);
    // The answer has three lines: file, index, families. Output with fewer than two line ends, as
    // when fc-match is not installed, gives an empty path.
    const std::size_t first = output.find('\n');
    const std::size_t second = first == std::string::npos ? first : output.find('\n', first + 1);
    if (second == std::string::npos) return {};
    const std::string file = output.substr(0, first);
    // fc-match answers with its closest font even when the family is missing: accept only the family asked
    // for.
    std::string families = LowerAscii(output.substr(second + 1));
    while (!families.empty() && (families.back() == '\n' || families.back() == ' '))
        families.pop_back();
    bool named = false;
    // A font may list several names: for "noto sans,noto sans light" the first turn compares the
    // text before the comma at 9, the next starts at 10. Whole names must match, so asking for
    // "Noto" would not accept it.
    for (std::size_t at = 0; at <= families.size();) {
        std::size_t comma = families.find(',', at);
        if (comma == std::string::npos) comma = families.size();
        named = named || families.compare(at, comma - at, LowerAscii(family)) == 0;
        at = comma + 1;
    }
    // The face index is written only after this check, so a refused answer leaves the caller's
    // value as it was.
    if (!named || !IsFile(file)) return {};
    *faceIndex = std::strtol(output.c_str() + first + 1, nullptr, 10);
    return file;
}
} // namespace

FontLibraryOptions FontLibraryOptions::Defaults() {
    FontLibraryOptions options;
    options.defaultFont = {ReadingFont, 0};
    options.assets.emplace("Fonts/Main", options.defaultFont);
    // Rounded letters for titles and buttons; a script it lacks falls through to the chain.
    options.assets.emplace("Fonts/Title", FontFile{TitleFont, 0});
    return options;
}

// The order counts: the chain comes first because its front replaces a missing default, and the
// default comes before the assets because it replaces each asset font that is not found.
FontLibrary::FontLibrary(FontLibraryOptions options) : _options(std::move(options)) {
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) {
        LogError(Tag, std::string("TTF_Init failed: ") + TTF_GetError());
        return;
    }
    if (_options.useFallbackChain) {
        for (const KnownFont& known : Chain) {
            FontFile file{known.relativePath, known.faceIndex};
            long index = known.faceIndex;
            std::string path = Locate(file, &index);
            // Fontconfig is asked only when the known path fails, since each question starts a
            // process.
            if (path.empty() && _options.useFontconfig) path = AskFontconfig(known.family, &index);
            if (path.empty()) continue;
            const FaceId face = AddFace({path, index});
            // Two families can lead to the same file, for which AddFace answers the same id; the
            // chain keeps it once, at its earlier place.
            if (std::find(_chain.begin(), _chain.end(), face) == _chain.end()) _chain.push_back(face);
        }
    }
    const auto resolve = [&](const FontFile& file) -> FaceId {
        long index = file.faceIndex;
        std::string path = Locate(file, &index);
        // A path without a slash may be a family name, so it is looked for as a file under the
        // roots first and then asked of fontconfig. One with a slash can only be a file.
        if (path.empty() && _options.useFontconfig && file.path.find('/') == std::string::npos)
            path = AskFontconfig(file.path, &index);
        if (path.empty()) {
            LogWarning(Tag, "font not found: " + file.path);
            return NoFace;
        }
        return AddFace({path, index});
    };
    _defaultFace = resolve(_options.defaultFont);
    if (_defaultFace == NoFace && !_chain.empty()) _defaultFace = _chain.front();
    for (const auto& [asset, file] : _options.assets) {
        const FaceId face = resolve(file);
        // An asset whose font is missing stays in the table with the default face, so PrimaryFace
        // does not log it as unknown later.
        _assetFaces.emplace(asset, face == NoFace ? _defaultFace : face);
    }
    if (_defaultFace == NoFace) LogError(Tag, "no usable font: labels will be empty");
}

// Fonts of both kinds must be closed before TTF_Quit, which ends the library they belong to.
// TTF_Quit is called only to match a successful TTF_Init.
FontLibrary::~FontLibrary() {
    for (auto& [key, open] : _open)
        TTF_CloseFont(open.font);
    for (Face& face : _faces)
        if (face.coverage) TTF_CloseFont(face.coverage);
    if (_ttfReady) TTF_Quit();
}

// Answers the first existing file in root order, or an empty string. The index is set even when
// nothing is found, and an absolute path skips the roots.
std::string FontLibrary::Locate(const FontFile& file, long* faceIndex) const {
    *faceIndex = file.faceIndex;
    if (file.path.empty()) return {};
    if (file.path.front() == '/') return IsFile(file.path) ? file.path : std::string();
    for (const std::string& root : _options.fontRoots) {
        const std::string candidate = root + "/" + file.path;
        if (IsFile(candidate)) return candidate;
    }
    return {};
}

// Reuses the entry with the same path and index, so a font that serves as default, asset and chain
// member is one face. Entries are never removed, which keeps the ids valid, but adding one may
// move the others in memory, so no reference to a Face may be held across this call.
FontLibrary::FaceId FontLibrary::AddFace(const FontFile& file) {
    for (std::size_t i = 0; i < _faces.size(); ++i)
        if (_faces[i].file.path == file.path && _faces[i].file.faceIndex == file.faceIndex)
            return static_cast<FaceId>(i);
    _faces.push_back({file});
    return static_cast<FaceId>(_faces.size() - 1);
}

FontLibrary::FaceId FontLibrary::PrimaryFace(std::string_view assetPath) {
    const auto found = _assetFaces.find(assetPath);
    if (found != _assetFaces.end()) return found->second;
    // The set accepts each name only once, and only the first insertion logs; labels may ask for
    // the same name many times.
    if (_unknownAssetsLogged.emplace(assetPath).second)
        LogWarning(Tag, "unknown font asset " + std::string(assetPath) + ", using the default font");
    return _defaultFace;
}

// Opened on the first question and kept until the destructor, outside the maxOpenFonts limit. Null
// for NoFace, an index out of range or a file that did not open.
TTF_Font* FontLibrary::Coverage(FaceId face) {
    if (face < 0 || static_cast<std::size_t>(face) >= _faces.size()) return nullptr;
    Face& entry = _faces[static_cast<std::size_t>(face)];
    if (!entry.coverage && !entry.broken) {
        entry.coverage = TTF_OpenFontIndex(entry.file.path.c_str(), CoverageSize, entry.file.faceIndex);
        if (!entry.coverage) {
            entry.broken = true;
            LogWarning(Tag, "cannot open " + entry.file.path + ": " + TTF_GetError());
        }
    }
    return entry.coverage;
}

bool FontLibrary::HasGlyph(FaceId face, char32_t codePoint) {
    TTF_Font* font = Coverage(face);
    // This comes before the test for ignorable characters, so a face that cannot be opened covers
    // nothing and PickFace moves past it.
    if (!font) return false;
    // Format and control characters draw nothing; without this a line break or joiner would make a
    // face that has all the letters look incomplete.
    if (IsDefaultIgnorable(codePoint) || codePoint < 0x20) return true;
    return TTF_GlyphIsProvided32(font, codePoint) != 0;
}

// Tests the whole text against one face at a time: if the primary lacks a single letter, the first
// chain face that has all of them takes the entire text. Empty text is covered by the primary, as
// all_of is true for an empty range.
FontLibrary::FaceId FontLibrary::PickFace(FaceId primary, std::u32string_view text) {
    const auto covers = [&](FaceId face) {
        return std::all_of(text.begin(), text.end(), [&](char32_t c) { return HasGlyph(face, c); });
    };
    if (primary != NoFace && covers(primary)) return primary;
    for (FaceId face : _chain)
        if (face != primary && covers(face)) return face;
    return NoFace;
}

FontLibrary::FaceId FontLibrary::FaceFor(FaceId primary, char32_t codePoint) {
    const FaceId face = PickFace(primary, std::u32string_view(&codePoint, 1));
    // With no face covering the code point, the primary is kept, or the default when there is no
    // primary; the result is NoFace only if the library has no default either.
    return face == NoFace ? (primary == NoFace ? _defaultFace : primary) : face;
}

TTF_Font* FontLibrary::Get(FaceId face, int pixelSize) {
    if (face < 0 || static_cast<std::size_t>(face) >= _faces.size() || _faces[face].broken) return nullptr;
    // Clamped before the key is made, so sizes 0 and 1 share one cache entry, as do 1024 and 5000.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    const auto key = std::make_pair(face, pixelSize);
    if (auto found = _open.find(key); found != _open.end()) {
        // The counter grows with each use, so the entry with the smallest value is the least
        // recently used.
        found->second.lastUse = ++_useCounter;
        return found->second.font;
    }
    const Face& entry = _faces[static_cast<std::size_t>(face)];
    // SDL_ttf's point sizes are at 72 dpi by default, where a point is a pixel.
    TTF_Font* font = TTF_OpenFontIndex(entry.file.path.c_str(), pixelSize, entry.file.faceIndex);
    if (!font) {
        LogWarning(Tag, "cannot open " + entry.file.path + ": " + TTF_GetError());
        // Stops further attempts and repeated log lines for this face, here and in Coverage.
        _faces[static_cast<std::size_t>(face)].broken = true;
        return nullptr;
    }
    // Room is made only after the new font has opened, so a failure costs no cached font. With the
    // limit at 96, the 97th font closes the one unused longest; a limit of 0 acts as 1, since the
    // font being returned must stay open.
    if (_open.size() >= std::max<std::size_t>(_options.maxOpenFonts, 1)) {
        auto oldest = std::min_element(_open.begin(), _open.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        _open.erase(oldest);
    }
    // Added after the eviction, so the new font cannot be the one closed.
    _open.emplace(key, OpenFont{font, ++_useCounter});
    return font;
}

} // namespace engine
