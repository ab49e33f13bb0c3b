#pragma once
#include "core/textinput/RichTextInput.h"

namespace core {

// A field for an age: digits only, no leading zero before a second digit, at most two digits.
class RichTextAgeInput : public RichTextInput {
public:
    static std::string FilterAge(const std::string& text);

protected:
    std::string FilterText(const std::string& text) override { return FilterAge(text); }
};

} // namespace core
