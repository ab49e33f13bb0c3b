/*
 * Turns UTF-8 text with optional markup into code points, a style index for each of them, a table
 * of distinct styles and a map of sprite names by position. Parse decodes the input, cuts out
 * candidate tags and offers them to Builder, which either acts on a tag or refuses it; a refused
 * tag goes through as ordinary characters. Colour, size and offset have separate stacks, so
 * closing one kind leaves the others alone even where tags overlap.
 */
#include "engine/text/RichTextParser.h"

#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <tuple>

namespace engine {
namespace {
// Bounds the search for a closing bracket, so a stray '<' costs a short scan at most. A longer tag
// is drawn as text.
constexpr std::size_t MaxTagLength = 128;
// Marks and format controls kept after one base character (the stream-safe limit of Unicode): a base with
// thousands of marks takes seconds to shape and draws as a smear anyway.
constexpr int MaxMarksPerBase = 30;
// Markup sizes and offsets, pixels. A number outside is clamped; one that is not finite is no tag.
constexpr float MinTagSize = 1.0f, MaxTagSize = 1024.0f, MaxTagOffset = 1024.0f;

std::string Lower(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        // The empty result doubles as the sign for "no tag", which Parse tests for.
        if (c >= 0x80) return {}; // tags are ASCII; anything else is plain text
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

// Strips spaces and quotes alike from both ends, so color="red", color='red' and color=red read
// the same.
std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\''))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\''))
        s.remove_suffix(1);
    return std::string(s);
}

std::optional<float> ParseFloat(std::string_view s) {
    float value = 0;
    // from_chars does not accept a leading plus, so it is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string must be a number: "12abc" is refused, and so are "inf" and "nan", which
    // from_chars itself would take.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Two finite numbers can still overflow when multiplied or added, so computed lengths are tested
// once more.
std::optional<float> Finite(float value) {
    return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

std::optional<SDL_Color> ParseColor(std::string_view value) {
    static constexpr struct {
        std::string_view name;
        SDL_Color color;
    } Named[] = {{"black", {0, 0, 0, 255}},      {"white", {255, 255, 255, 255}},
                 {"red", {255, 0, 0, 255}},      {"green", {0, 255, 0, 255}},
                 {"blue", {0, 0, 255, 255}},     {"yellow", {255, 255, 0, 255}},
                 {"orange", {255, 128, 0, 255}}, {"purple", {160, 32, 240, 255}}};
    // Names are compared in lower case only, which works because Apply passes the lower-cased tag.
    for (const auto& named : Named)
        if (value == named.name) return named.color;
    if (value.empty() || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 3 && value.size() != 4 && value.size() != 6 && value.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), bits, 16);
    if (ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    // Picks one channel, counting digits from the left. "#f80" has one digit per channel: index 0
    // shifts by two digits to 15, and times 17 gives 255; the 8 becomes 136. In "#ff8000" index 1
    // shifts by two digits, or eight bits, and gives 128.
    const auto channel = [&](int index, int digits) -> Uint8 {
        const int shift = static_cast<int>(value.size()) - (index + 1) * digits;
        const std::uint32_t v = (bits >> (shift * 4)) & (digits == 1 ? 0xF : 0xFF);
        return static_cast<Uint8>(digits == 1 ? v * 17 : v);
    };
    const int digits = value.size() <= 4 ? 1 : 2;
    const bool alpha = value.size() == 4 || value.size() == 8;
    return SDL_Color{channel(0, digits), channel(1, digits), channel(2, digits),
                     alpha ? channel(3, digits) : Uint8{255}};
}

// Pixels from "12", "12px" or "1.5em" (em: of the base size).
std::optional<float> ParseLength(std::string_view value, float emSize) {
    if (value.ends_with("px"))
        value.remove_suffix(2);
    else if (value.ends_with("em")) {
        // "1.5em" with a base size of 20 gives 30.
        value.remove_suffix(2);
        const auto em = ParseFloat(value);
        return em ? Finite(*em * emSize) : std::nullopt;
    }
    return ParseFloat(value);
}

std::optional<float> ParseOffset(std::string_view value, float emSize) {
    const auto offset = ParseLength(value, emSize);
    if (!offset) return std::nullopt;
    return std::clamp(*offset, -MaxTagOffset, MaxTagOffset);
}

// A size that is not above zero is refused, whichever form gave it.
std::optional<float> ParseSize(std::string_view value, float current, float base) {
    std::optional<float> size;
    // A percentage is taken of the base size, not of the enclosing tag: "150%" over a base of 40
    // is 60 at any nesting depth.
    if (value.ends_with("%")) {
        value.remove_suffix(1);
        if (const auto percent = ParseFloat(value)) size = Finite(base * *percent / 100.0f);
    } else {
        // A sign makes the size relative to the one in force: inside size 50, "+10" gives 60 and
        // "-10" gives 40. ParseLength keeps the minus, so adding serves both.
        const bool relative = !value.empty() && (value.front() == '+' || value.front() == '-');
        if (const auto length = ParseLength(value, base))
            size = Finite(relative ? current + *length : *length);
    }
    if (!size || *size <= 0) return std::nullopt;
    // Clamping comes after the refusal: 0.5 becomes 1 and 5000 becomes 1024, but 0 is no size at
    // all.
    return std::clamp(*size, MinTagSize, MaxTagSize);
}

// <sprite name="x">, also with other attributes before it (<sprite="sheet" name="x">). The attribute is
// found in the lower-cased tag; the name is read from the original, which keeps its case.
std::optional<std::string> SpriteName(std::string_view lower, std::string_view original) {
    const std::size_t at = lower.find("name=");
    if (at == std::string_view::npos) return std::nullopt;
    // A position in the lower-cased tag also fits the original, because a tag that gets here is
    // pure ASCII with one byte per character in both strings.
    std::string_view rest = original.substr(at + 5);
    std::string name;
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
        const char quote = rest.front();
        const std::size_t close = rest.find(quote, 1);
        if (close == std::string_view::npos) return std::nullopt;
        name = std::string(rest.substr(1, close - 1));
    } else {
        name = std::string(rest.substr(0, rest.find(' ')));
    }
    if (name.empty()) return std::nullopt;
    return name;
}

// Collects the output and tracks the open tags. _sizes and _voffsets keep the base value at the
// bottom, so back() is valid on them; _colors may be empty, which means no colour tag is open.
class Builder {
public:
    explicit Builder(TextStyle base) {
        // The base gets the same colour fields that Restyle builds when no colour tag is open, so
        // text after the last closing tag finds style 0 again instead of adding a twin.
        base.colorTagged = false;
        base.tagColor = {255, 255, 255, 255};
        _out.styles.push_back(base);
        _styleIndex.emplace(Key(base), 0);
        _sizes.push_back(base.size);
        _voffsets.push_back(base.voffset);
    }

    void Append(char32_t c) {
        if (IsCombiningMark(c) || IsDefaultIgnorable(c)) {
            // The 31st mark in a row and those after it are dropped; the next ordinary character
            // starts the count afresh.
            if (++_marksInRow > MaxMarksPerBase) return;
        } else {
            _marksInRow = 0;
        }
        // text and styleOf grow together, one style index per code point.
        _out.text.push_back(c);
        _out.styleOf.push_back(_current);
    }
    void AppendSprite(std::string name) {
        // The name is stored before the mark is appended, while the text's size is still the
        // position the mark will take.
        _out.sprites.emplace(_out.text.size(), std::move(name));
        Append(RichText::SpriteMark);
    }

    // Returns false when the tag is not one of ours, so the caller draws it as text.
    bool Apply(const std::string& tag, std::string_view original) {
        const float baseSize = _out.styles[0].size;
        if (tag == "/color") return Pop(_colors, 0);
        if (tag == "/size") return Pop(_sizes, 1);
        if (tag == "/voffset") return Pop(_voffsets, 1);
        if (tag == "br" || tag == "br/") {
            Append(U'\n');
            return true;
        }
        if (tag.starts_with("color=")) {
            const auto color = ParseColor(Trim(std::string_view(tag).substr(6)));
            if (!color) return false;
            _colors.push_back(*color);
        } else if (tag.starts_with("size=")) {
            const auto size = ParseSize(Trim(std::string_view(tag).substr(5)), _sizes.back(), baseSize);
            if (!size) return false;
            _sizes.push_back(*size);
        } else if (tag.starts_with("voffset=")) {
            const auto offset = ParseOffset(Trim(std::string_view(tag).substr(8)), baseSize);
            if (!offset) return false;
            _voffsets.push_back(*offset);
        } else if (tag.starts_with("sprite")) {
            const auto name = SpriteName(tag, original);
            // The character after "sprite" must be a space or '=', so a tag that merely begins
            // with the word, such as "sprites name=x", stays text.
            if (!name || (tag.size() > 6 && tag[6] != ' ' && tag[6] != '=')) return false;
            AppendSprite(*name);
            return true;
        } else {
            return false;
        }
        Restyle();
        return true;
    }

    RichText Take() { return std::move(_out); }

private:
    // A closing tag with nothing open is still a tag: it is consumed and changes nothing.
    template <class T> bool Pop(std::vector<T>& stack, std::size_t bottom) {
        // bottom is the number of entries that must remain: 1 protects the base size or offset, 0
        // lets the colours run empty.
        if (stack.size() > bottom) stack.pop_back();
        Restyle();
        return true;
    }
    void Restyle() {
        const TextStyle style{_colors.empty() ? SDL_Color{255, 255, 255, 255} : _colors.back(),
                              !_colors.empty(), _sizes.back(), _voffsets.back()};
        // Equal styles share one index: over a base of 30, "<size=20>a</size>b<size=20>c" uses
        // styles 1, 0, 1. Indices are 16 bits wide, so once the table is full a new combination
        // keeps the current style.
        if (const auto found = _styleIndex.find(Key(style)); found != _styleIndex.end()) {
            _current = found->second;
        } else if (_out.styles.size() < 0xFFFF) {
            _current = static_cast<std::uint16_t>(_out.styles.size());
            _out.styles.push_back(style);
            _styleIndex.emplace(Key(style), _current);
        }
    }

    // What TextStyle's == compares; sizes and offsets are finite, so ordering them is exact.
    using StyleKey = std::tuple<bool, Uint8, Uint8, Uint8, Uint8, float, float>;
    static StyleKey Key(const TextStyle& s) {
        return {s.colorTagged, s.tagColor.r, s.tagColor.g, s.tagColor.b, s.tagColor.a, s.size, s.voffset};
    }

    RichText _out;
    std::vector<SDL_Color> _colors;
    std::vector<float> _sizes;
    std::vector<float> _voffsets;
    std::map<StyleKey, std::uint16_t> _styleIndex;
    std::uint16_t _current = 0;
    int _marksInRow = 0;
};
} // namespace

RichText RichTextParser::Parse(std::string_view utf8, const TextStyle& base, bool richText) {
    const std::u32string input = DecodeUtf8(utf8);
    Builder builder(base);
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (richText && input[i] == U'<') {
            std::size_t close = i + 1;
            // The scan also stops at another '<', so in "a < b <size=20>" the first bracket is
            // text and the real tag is still found.
            while (close < input.size() && close - i <= MaxTagLength && input[close] != U'>' &&
                   input[close] != U'<')
                ++close;
            if (close < input.size() && input[close] == U'>') {
                const std::u32string_view body(input.data() + i + 1, close - i - 1);
                const std::string lower = Lower(body);
                std::string original;
                // The narrowing is exact for ASCII. For other characters lower is empty, and
                // original is then not used.
                for (char32_t c : body)
                    original.push_back(static_cast<char>(c));
                if (!lower.empty() && builder.Apply(lower, original)) {
                    // The loop's own increment steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        // One line break and one kind of space, whatever the text was typed on.
        char32_t c = input[i];
        if (c == U'\r') {
            // In a CR LF pair the CR is dropped and the LF is appended in the next round; a lone
            // CR becomes a line break itself.
            if (i + 1 < input.size() && input[i + 1] == U'\n') continue;
            c = U'\n';
        } else if (c == 0x2028 || c == 0x2029) {
            c = U'\n';
        } else if (c == U'\t') {
            c = U' ';
        }
        builder.Append(c);
    }
    return builder.Take();
}

} // namespace engine
