#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace core::utils {

// "{0}"-style placeholders filled from a list. Translations are written by people: a placeholder whose
// number has no value, a lone or unclosed brace, or a number too long to be one stays in the text as it
// stands instead of failing, so a bad translation still gives a readable text. "{{" and "}}" are braces.
std::string FormatPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

} // namespace core::utils
