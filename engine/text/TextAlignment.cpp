/*
 * Reads an alignment name from front to back: a vertical word is cut off first, if there is one,
 * and what remains must then be one whole horizontal word or nothing. Letter case is ignored, and
 * each spelling in the tables maps to one enum value. Anything left over, or a name with neither
 * part, gives no result, and the caller picks the fallback.
 */
#include "engine/text/TextAlignment.h"

#include <cctype>

namespace engine {
namespace {
// Cuts prefix off name, which stays unchanged on a mismatch. Just name is lowered, so prefix must
// be in lower case. The cast keeps bytes above 127 from reaching tolower as negative numbers.
bool ConsumePrefix(std::string_view& name, std::string_view prefix) {
    if (name.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i]) return false;
    name.remove_prefix(prefix.size());
    return true;
}
} // namespace

std::optional<TextAlignment> TextAlignment::Parse(std::string_view name) {
    static constexpr struct {
        std::string_view word;
        VerticalAlignment value;
    } Verticals[] = {{"top", VerticalAlignment::Top},        {"upper", VerticalAlignment::Top},
                     {"capline", VerticalAlignment::Top},    {"middle", VerticalAlignment::Middle},
                     {"midline", VerticalAlignment::Middle}, {"bottom", VerticalAlignment::Bottom},
                     {"lower", VerticalAlignment::Bottom},   {"baseline", VerticalAlignment::Bottom}};
    static constexpr struct {
        std::string_view word;
        HorizontalAlignment value;
    } Horizontals[] = {{"left", HorizontalAlignment::Left},           {"center", HorizontalAlignment::Center},
                       {"centre", HorizontalAlignment::Center},       {"right", HorizontalAlignment::Right},
                       {"justified", HorizontalAlignment::Justified}, {"flush", HorizontalAlignment::Flush},
                       {"geoaligned", HorizontalAlignment::Center}};
    TextAlignment result;
    bool hasVertical = false, hasHorizontal = false;
    for (const auto& v : Verticals) {
        if (ConsumePrefix(name, v.word)) {
            result.vertical = v.value;
            hasVertical = true;
            break;
        }
    }
    for (const auto& h : Horizontals) {
        // Works on a copy, so a partial match such as "leftmost" leaves name non-empty and the
        // check below rejects it.
        std::string_view rest = name;
        if (ConsumePrefix(rest, h.word) && rest.empty()) {
            result.horizontal = h.value;
            hasHorizontal = true;
            name = rest;
            break;
        }
    }
    if (!name.empty() || (!hasVertical && !hasHorizontal)) return std::nullopt;
    // The struct's default is Left, so "Top" alone needs this to come out centred.
    if (!hasHorizontal) result.horizontal = HorizontalAlignment::Center;
    return result;
}

} // namespace engine
