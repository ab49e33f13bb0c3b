/*
 * Copies a pattern in one pass, filling in numbered placeholders and leaving whatever does not fit
 * as written.
 */
#include "core/utils/StringFormat.h"

namespace core::utils {

std::string FormatPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces are taken before placeholders, so "{{0}}" gives the text "{0}" and no
        // value.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // A placeholder is "{" digits "}"; anything else is copied as it is.
        std::size_t j = i + 1;
        std::size_t index = 0;
        // Reads up to six digits, but closed below accepts at most five, which keeps index small:
        // "{12}" ends with j - i at 3.
        while (j < pattern.size() && j - i <= 6 && pattern[j] >= '0' && pattern[j] <= '9') {
            index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
            ++j;
        }
        const bool closed = j > i + 1 && j < pattern.size() && pattern[j] == '}' && j - i <= 6;
        if (closed && index < values.size()) {
            out += values[index];
            i = j + 1;
            continue;
        }
        // Only the brace is copied, so in "{1{0}" the second placeholder is still filled.
        out += c;
        ++i;
    }
    return out;
}

} // namespace core::utils
