/*
 * Tests remote text character by character with plain ASCII comparisons, so the results don't
 * depend on the locale. The two checks only answer yes or no; CheckedLink builds on the link
 * check, swapping a refused link for an empty string.
 */
#include "krt/loader/SafeRemoteText.h"

#include "engine/Log.h"
#include "krt/ads/AdvertismentConsts.h"

#include <array>

namespace krt::loader {
namespace {

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool SafeRemoteText::IsSafeSegment(std::string_view text) {
    if (text.empty() || text.size() > MaxSegmentLength || text == "." || text == "..") return false;
    for (const char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool SafeRemoteText::IsAllowedLink(std::string_view link) {
    static constexpr std::array<std::string_view, 3> Schemes{"https://", "market://", "itms-apps://"};
    // One space, control character or DEL refuses the whole link. The cast matters where char is
    // signed: without it, bytes from 0x80 up would be negative and fail as control characters.
    for (const char c : link)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    for (const auto scheme : Schemes)
        if (StartsWithIgnoreCase(link, scheme) && link.size() > scheme.size()) return true;
    return false;
}

std::string SafeRemoteText::CheckedLink(std::string link, std::string_view where) {
    // An empty link passes without a log line, so a link that was never set isn't reported as
    // refused.
    if (link.empty() || IsAllowedLink(link)) return link;
    engine::LogWarning(AdvertismentConsts::LogTag,
                       "link refused at " + std::string(where) + ": only https, market and itms-apps links open");
    return {};
}

} // namespace krt::loader
