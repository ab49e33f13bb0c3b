#pragma once
#include <string>
#include <string_view>

namespace krt::loader {

// Texts that come from the configuration server and end up in an address, a cache path or a click.
// A segment is one path element of [A-Za-z0-9._-], 1 to 128 characters, neither "." nor "..", so no
// server text can reach outside its folder or add a query. A link is opened only with an allowed
// scheme: https, or the stores' market and itms-apps.
class SafeRemoteText {
public:
    static constexpr size_t MaxSegmentLength = 128;

    static bool IsSafeSegment(std::string_view text);
    static bool IsAllowedLink(std::string_view link);

    // `link` when allowed or empty; otherwise the empty text, with a "DEBUG_ADS" line naming `where`.
    static std::string CheckedLink(std::string link, std::string_view where);
};

} // namespace krt::loader
