#include "core/textinput/RichTextAgeInput.h"

namespace core {

std::string RichTextAgeInput::FilterAge(const std::string& text) {
    std::string digits;
    // Byte by byte is safe for UTF-8: no byte of a multi-byte character is an ASCII digit.
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);
    if (digits.size() > 2) digits.resize(2);
    return digits;
}

} // namespace core
