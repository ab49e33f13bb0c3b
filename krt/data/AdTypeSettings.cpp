/*
 * Raises the letters a to z alone; other bytes, including those of UTF-8 sequences, pass
 * unchanged.
 */
#include "krt/data/AdTypeSettings.h"

namespace krt::data {

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (auto& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

} // namespace krt::data
