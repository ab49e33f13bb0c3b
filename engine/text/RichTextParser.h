#pragma once
#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    // A colour tag's colour; text outside colour tags takes the label's colour, given when it is drawn,
    // so a layout does not depend on the label's colour.
    SDL_Color tagColor{255, 255, 255, 255};
    bool colorTagged = false;
    float size = 32.0f;   // pixels
    float voffset = 0.0f; // pixels, upwards

    // A tag's alpha multiplies the label's alpha, so fading a label fades its coloured spans too.
    SDL_Color ColorOn(SDL_Color labelColor) const {
        if (!colorTagged) return labelColor;
        return {tagColor.r, tagColor.g, tagColor.b,
                static_cast<Uint8>((tagColor.a * labelColor.a + 127) / 255)};
    }
    bool operator==(const TextStyle& other) const {
        return colorTagged == other.colorTagged && tagColor.r == other.tagColor.r &&
               tagColor.g == other.tagColor.g && tagColor.b == other.tagColor.b &&
               tagColor.a == other.tagColor.a && size == other.size && voffset == other.voffset;
    }
};

// Text with its tags taken out: what is shown, one style per code point.
struct RichText {
    static constexpr char32_t SpriteMark = 0xFFFC;
    std::u32string text;
    std::vector<std::uint16_t> styleOf;         // index into styles, one per code point of text
    std::vector<TextStyle> styles;              // styles[0] is the base style
    std::map<std::size_t, std::string> sprites; // index in text of a SpriteMark -> sprite name
};

// Reads the tags labels use: <color=#RRGGBB> / <color=#RRGGBBAA> (also #RGB, #RGBA and a few colour
// names) ... </color>, <size=N> (pixels; also N%, Nem, +N, -N) ... </size>, <voffset=N> (pixels or Nem)
// ... </voffset>, <sprite name="x"> and <br>. Anything else between < and > is not a tag and stays in the
// text as written; so does a size or offset that is not a finite number, or a size not above zero. Sizes
// are clamped to 1..1024 pixels and offsets to +-1024; more than 30 marks on one character are dropped.
class RichTextParser {
public:
    // base.size is the label's size; its colour fields are ignored.
    static RichText Parse(std::string_view utf8, const TextStyle& base, bool richText = true);
};

} // namespace engine
