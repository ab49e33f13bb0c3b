#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text is UTF-8 everywhere; code points are the unit for counting and editing.
// Malformed bytes decode to U+FFFD, one per bad byte, so counts never depend on how a string was damaged.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::size_t CountCodePoints(std::string_view text);
// Removes the last code point (not the last byte); false when the text was empty.
bool PopLastCodePoint(std::string& text);

} // namespace engine
