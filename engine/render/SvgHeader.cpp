/*
 * Reads the size of an SVG picture from its root tag alone, without parsing the drawing. ReadFile
 * takes the start of a file and hands it to Parse, which lets FindRoot skip the prolog and then
 * walks the attributes of the svg tag. The helpers share one cursor, `at`, which they move forward
 * through the text. Anything they do not understand ends in an empty result, not a guess. Raster
 * then fits the size found into a square of pixels.
 */
#include "engine/render/SvgHeader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void SkipSpace(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsSpace(text[at]))
        ++at;
}

// `at` may equal the text's length, which compares an empty piece, but must not exceed it: substr
// would throw.
bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

// Moves past the next `end`; false when the text ends first.
bool SkipPast(std::string_view text, std::size_t& at, std::string_view end) {
    const std::size_t found = text.find(end, at);
    // `at` is left where it was when the end is not found.
    if (found == std::string_view::npos) return false;
    at = found + end.size();
    return true;
}

// A plain decimal number (no sign, no leading dot or trailing garbage handled here); the position after it.
std::optional<float> ReadNumber(std::string_view text, std::size_t& at) {
    // This test keeps out what from_chars would also accept: a minus sign, "inf" and "nan".
    // ParseViewBox handles the sign itself.
    if (at >= text.size() || !((text[at] >= '0' && text[at] <= '9') || text[at] == '.')) return std::nullopt;
    double value = 0;
    const char* begin = text.data() + at;
    // from_chars ignores the locale and stops at the first character that does not fit: "12.5px"
    // gives 12.5 and leaves `at` on the "p". Exponents are read, so "1e3" is 1000.
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    at += static_cast<std::size_t>(end - begin);
    return static_cast<float>(value);
}

// Zero is refused as well, because Raster divides by both sides.
bool InRange(float side) {
    return std::isfinite(side) && side > 0 && side <= SvgHeader::MaxSide;
}

// "12", "12.5px", with spaces around; nothing else.
std::optional<float> ParseLength(std::string_view value) {
    std::size_t at = 0;
    SkipSpace(value, at);
    auto number = ReadNumber(value, at);
    if (!number) return std::nullopt;
    if (StartsWith(value, at, "px")) at += 2;
    SkipSpace(value, at);
    // The whole value must be used up: "100%" or "10mm" stops early and is refused instead of
    // being read as 100 or 10.
    if (at != value.size() || !InRange(*number)) return std::nullopt;
    return number;
}

struct ViewBox {
    float width = 0, height = 0;
};

// Takes four numbers parted by spaces or commas and keeps the last two: "-10,-10 120 60" gives 120
// by 60. The origin must be readable, but it has no part in the size.
std::optional<ViewBox> ParseViewBox(std::string_view value) {
    float numbers[4] = {};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        while (at < value.size() && (IsSpace(value[at]) || value[at] == ',')) ++at;
        // The sign is allowed for all four numbers here; a negative width or height is turned away
        // by InRange below.
        const bool negative = at < value.size() && value[at] == '-';
        if (negative) ++at;
        auto number = ReadNumber(value, at);
        if (!number) return std::nullopt;
        numbers[i] = negative ? -*number : *number;
    }
    while (at < value.size() && (IsSpace(value[at]) || value[at] == ',')) ++at;
    if (at != value.size() || !std::isfinite(numbers[0]) || !std::isfinite(numbers[1]) ||
        !InRange(numbers[2]) || !InRange(numbers[3]))
        return std::nullopt;
    return ViewBox{numbers[2], numbers[3]};
}

// Past the prolog (declaration, comments, a doctype without an internal subset) to just after "<svg".
bool FindRoot(std::string_view text, std::size_t& at) {
    // A UTF-8 byte order mark may stand before the first tag.
    if (StartsWith(text, at, "\xEF\xBB\xBF")) at += 3;
    for (;;) {
        SkipSpace(text, at);
        // The order of these tests matters: a comment also starts with "<!", and a ">" inside it
        // would end the doctype branch too soon.
        if (StartsWith(text, at, "<?")) {
            if (!SkipPast(text, at, "?>")) return false;
        } else if (StartsWith(text, at, "<!--")) {
            if (!SkipPast(text, at, "-->")) return false;
        } else if (StartsWith(text, at, "<!")) {
            const std::size_t close = text.find('>', at);
            // A "[" before the first ">" opens an internal subset, whose declarations hold ">" of
            // their own, so the end of the doctype could not be found this way.
            if (close == std::string_view::npos || text.substr(at, close - at).find('[') != std::string_view::npos)
                return false;
            at = close + 1;
        } else if (StartsWith(text, at, "<svg") && at + 4 < text.size() &&
                   (IsSpace(text[at + 4]) || text[at + 4] == '>' || text[at + 4] == '/')) {
            // The character after "<svg" was checked, so a longer name such as "<svgfoo" does not
            // match. `at` now stands where the attributes begin.
            at += 4;
            return true;
        } else {
            return false;
        }
    }
}

} // namespace

// Each turn of the loop reads one name="value" pair, and attributes other than the three size ones
// are stepped over. If one of those three is repeated, the last one counts.
std::optional<SvgHeader> SvgHeader::Parse(std::string_view text) {
    std::size_t at = 0;
    if (!FindRoot(text, at)) return std::nullopt;
    std::optional<float> width, height;
    std::optional<ViewBox> viewBox;
    // These tell an attribute that is present but unreadable from one that is absent; both leave
    // the optional empty.
    bool badWidth = false, badHeight = false, badViewBox = false;
    for (;;) {
        SkipSpace(text, at);
        if (at >= text.size()) return std::nullopt; // the tag runs past what was read
        if (text[at] == '>' || StartsWith(text, at, "/>")) break;
        const std::size_t nameStart = at;
        while (at < text.size() && !IsSpace(text[at]) && text[at] != '=' && text[at] != '>' && text[at] != '/')
            ++at;
        const std::string_view name = text.substr(nameStart, at - nameStart);
        // A stray "/" or "=" gives an empty name. Returning here also keeps the loop from standing
        // still on it.
        if (name.empty()) return std::nullopt;
        SkipSpace(text, at);
        if (at >= text.size() || text[at] != '=') return std::nullopt;
        ++at;
        SkipSpace(text, at);
        if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return std::nullopt;
        const char quote = text[at++];
        // The value ends at the same kind of quote that opened it, so a ">" or the other quote
        // inside it does not end the tag or the value.
        const std::size_t close = text.find(quote, at);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view value = text.substr(at, close - at);
        at = close + 1;
        if (name == "width") {
            width = ParseLength(value);
            badWidth = !width;
        } else if (name == "height") {
            height = ParseLength(value);
            badHeight = !height;
        } else if (name == "viewBox") {
            viewBox = ParseViewBox(value);
            badViewBox = !viewBox;
        }
    }
    // An unreadable size is not replaced by the viewBox: width="100%" gives no header even beside
    // a good viewBox.
    if (badWidth || badHeight || badViewBox) return std::nullopt;
    SvgHeader header;
    // Each side falls back on its own: width="50" with viewBox="0 0 100 200" and no height gives
    // 50 by 200.
    if (width)
        header.width = *width;
    else if (viewBox)
        header.width = viewBox->width;
    else
        return std::nullopt;
    if (height)
        header.height = *height;
    else if (viewBox)
        header.height = viewBox->height;
    else
        return std::nullopt;
    return header;
}

// Only the first ReadLimit bytes are looked at, so the root tag has to end within them; otherwise
// Parse runs out of text and returns nothing.
std::optional<SvgHeader> SvgHeader::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(ReadLimit, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file fills only part of the buffer; cutting to gcount keeps the zero filler out of
    // the parser.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(text);
}

// Expects both sides to be above zero, which Parse ensures for the headers it returns.
SvgHeader::Pixels SvgHeader::Raster(int pixels) const {
    const float side = static_cast<float>(pixels);
    const float scaleX = side / width;
    const float scaleY = side / height;
    // The smaller scale makes the longer side fill the square and keeps the proportions: 64 by 32
    // at 256 pixels has scales 4 and 8, takes 4 and gives 256 by 128.
    const float scale = scaleX < scaleY ? scaleX : scaleY;
    const float w = width * scale;
    const float h = height * scale;
    // Rounding up keeps a part pixel at the edge and stops a thin side from becoming zero: 1000 by
    // 1 at 256 pixels has a height of 0.256, which becomes 1.
    return {static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h))};
}

} // namespace engine
