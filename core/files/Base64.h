#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace core::utils {

// Standard Base64 (RFC 4648 alphabet, "=" padding), one line without breaks.
std::string Base64Encode(std::string_view bytes);

// Strict decoding: ASCII white space is skipped (a hand-edited file may gain a line break); anything else
// outside the alphabet, a length that is not a multiple of four, misplaced padding or non-zero bits after
// the last byte make the text invalid, so a damaged or truncated file is noticed instead of decoded to junk.
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace core::utils
