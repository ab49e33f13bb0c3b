/*
 * Turns typed digits into an int, first checking the characters, then converting.
 */
#include "frontend/logo/AgeText.h"

#include <charconv>

namespace frontend::logo {

std::optional<int> AgeText::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Needed because from_chars on its own would accept the minus sign of "-1".
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "99999999999" passes the digit check but overflows an int; from_chars reports that as an
    // error and the result is empty.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace frontend::logo
