#pragma once
#include <optional>
#include <string_view>

namespace frontend::logo {

// Reads an age as typed: the whole text must be decimal digits ("7abc", "+7", "-1", " 7" and "" are not
// numbers) and fit an int.
struct AgeText {
    static std::optional<int> Parse(std::string_view text);
};

} // namespace frontend::logo
