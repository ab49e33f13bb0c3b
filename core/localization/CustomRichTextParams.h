#pragma once
#include <string>

namespace core {

// A label's largest font size under auto-sizing for one language (world units).
struct CustomRichTextParams {
    std::string LocalizationCode;
    float FontAutoSizeMax = 0;
};

} // namespace core
