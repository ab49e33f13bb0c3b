/*
 * Turns a label's text into rich text in which each visible character carries its own vertical
 * offset and colour. Refresh lets the base class do its work, reads the first label's text, passes
 * it through Stairs with the title pattern and sets the result. Stairs decodes the text into code
 * points, so a multi-byte character is wrapped whole.
 */
#include "core/localization/StairsLocalizationLabel.h"

#include "core/utils/InvariantNumber.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {

std::string Hex6(engine::Color c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (float v : {c.r, c.g, c.b}) {
        // A channel of 0.5 becomes 127.5, rounds to 128 and is written as "80"; values outside 0
        // to 1 are clamped, and NaN or infinity counts as 0.
        const int byte = std::isfinite(v) ? std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255) : 0;
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

// The pattern's "{0}", "{1}", "{2}" filled in one pass, so a filled-in text is never read as a slot.
std::string Fill(std::string_view format, const std::string (&args)[3]) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The length test keeps the look-ahead inside the pattern. Anything else in braces, such
        // as "{3}", is copied as it stands.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '2') {
            out += args[format[i + 1] - '0'];
            // Together with the loop's own increment this steps over the three characters of the
            // slot.
            i += 2;
            continue;
        }
        out += format[i];
    }
    return out;
}

} // namespace

bool StairsLocalizationLabel::IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string StairsLocalizationLabel::Stairs(std::string_view text, const std::vector<CharStyle>& pattern) {
    // Without this return an empty pattern would be indexed below and used as a zero divisor.
    if (pattern.empty()) return std::string(text);
    std::string out;
    std::size_t style = 0;
    for (char32_t c : engine::DecodeUtf8(text)) {
        if (IsWhiteSpace(c)) {
            engine::AppendUtf8(out, c);
            continue;
        }
        const CharStyle& s = pattern[style];
        std::string one;
        engine::AppendUtf8(one, c);
        out += Fill(CharFormat, {utils::InvariantNumber::Format(s.VerticalOffset), Hex6(s.Color), one});
        // Moves on only after a styled character: with two styles, "a bc" uses style 0, then 1,
        // then 0 again.
        style = (style + 1) % pattern.size();
    }
    return out;
}

void StairsLocalizationLabel::Refresh(const std::string& languageCode) {
    LocalizationLabel::Refresh(languageCode);
    const auto labels = Labels();
    if (labels.empty() || _titlePattern.empty()) return;
    SetText(Stairs(labels.front()->Text(), _titlePattern));
}

} // namespace core
