// Rich-text markup in any UTF-8: one style per shown code point, every style usable (a finite size above
// zero, a finite offset), every sprite on its mark; without markup the text is shown as decoded.
#include "engine/text/RichTextParser.h"
#include "engine/text/Utf8.h"
#include "support/FuzzSupport.h"

#include <cmath>

using fuzzsupport::Check;

// The first byte sets the label's size; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    engine::TextStyle base;
    base.size = 4.0f + static_cast<float>(data[0]);
    const std::string_view text = fuzzsupport::Text(data + 1, size - 1);
    for (const bool markup : {true, false}) {
        const engine::RichText rich = engine::RichTextParser::Parse(text, base, markup);
        Check(rich.styleOf.size() == rich.text.size(), "not one style per code point");
        Check(!rich.styles.empty() && rich.styles[0].size == base.size, "the base style is not first");
        for (const auto style : rich.styleOf)
            Check(style < rich.styles.size(), "a code point with a style that does not exist");
        for (const engine::TextStyle& style : rich.styles) {
            Check(std::isfinite(style.size) && style.size > 0, "a style whose size is unusable");
            Check(std::isfinite(style.voffset), "a style whose offset is not finite");
        }
        for (const auto& [index, name] : rich.sprites) {
            Check(index < rich.text.size() && rich.text[index] == engine::RichText::SpriteMark,
                  "a sprite off its mark");
            Check(!name.empty(), "a sprite without a name");
        }
        Check(rich.text.size() <= engine::DecodeUtf8(text).size(), "more shown than given");
        if (!markup) Check(rich.sprites.empty() && rich.styles.size() == 1, "markup read when it is off");
    }
    return 0;
}
