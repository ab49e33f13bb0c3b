#include "core/utils/Censor.h"

#include <gtest/gtest.h>

using core::utils::censure::Censor;

namespace {

TEST(Censor, FindsStemsAtTheStartBareOrPrefixedWithLookAlikes) {
    const struct {
        const char* text;
        bool obscene;
    } Cases[] = {
        {"сука", true},
        {"СУКА", true},
        {"похуй", true},
        {"XУЙ", true},       // Latin X
        {"пи3да", true},     // a digit for a letter
        {"заебал", true},    // prefix
        {"мандарин", false}, // a fruit, not the stem
        {"себе", false},
        {"привет", false},
        {"хороший день", false},
        {"привет сука", false}, // only the start of the text is looked at
        {"", false},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(Censor::ContainsObsceneLanguage(c.text), c.obscene) << c.text;
}

} // namespace
