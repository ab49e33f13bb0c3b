/*
 * JsonText guards parsing against hostile depth and bad values: these tests cover its nesting
 * check, its error messages and the short summaries it makes of values. Tables of cases drive
 * them, with Nested building arrays of a chosen depth.
 */
#include "engine/storage/JsonText.h"

#include <gtest/gtest.h>

using engine::JsonText;

namespace {
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}
} // namespace

TEST(JsonText, MeasuresNestingOutsideStringsOnly) {
    // The limit is inclusive: depth 3 passes a limit of 3. Both kinds of bracket count, so
    // {"a":[{"b":[]}]} is 4 deep, while brackets inside strings do not, even after an escaped
    // quote.
    const struct {
        std::string text;
        int limit;
        bool deeper;
    } Cases[] = {
        {Nested(3), 3, false},
        {Nested(4), 3, true},
        {R"({"a":[{"b":[]}]})", 3, true},
        {R"({"a":[{"b":[]}]})", 4, false},
        {R"(["[[[[", "{{{{"])", 1, false},
        {R"(["\"[[[[", "\\", [[]]])", 2, true},
        {R"(["\"[[[[", "\\", [[]]])", 3, false},
        {"]]]]" + Nested(2), 2, false}, // closing brackets with nothing open do not lower the count
        {"[[[[[[ unclosed", 5, true},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonText::NestsDeeperThan(c.text, c.limit), c.deeper);
    }
}

TEST(JsonText, ParseAnswersErrorsInsteadOfThrowing) {
    const struct {
        std::string text;
        const char* error;
    } Cases[] = {
        {R"({"a":7E479})", "number overflow"},
        {"[1e400]", "number overflow"},
        {"[-1e400]", "number overflow"},
        {R"({"a":1,,})", "parse error"},
        {"", "parse error"},
        {Nested(JsonText::MaxDepth + 1), "nested deeper than 128 levels"},
        {Nested(100000), "nested deeper than 128 levels"},
    };
    for (const auto& c : Cases) {
        // Cut to 40 characters, as one text is 200000 long.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(JsonText::Parse(c.text, error).has_value());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    // Exactly MaxDepth still parses; one level more was refused above.
    const auto deepest = JsonText::Parse(Nested(JsonText::MaxDepth), error);
    ASSERT_TRUE(deepest.has_value()) << error;
    EXPECT_TRUE(deepest->is_array());
}

TEST(JsonText, SummariesAreShortAndNeverWalkIntoValues) {
    std::string error;
    const auto deep = JsonText::Parse(Nested(JsonText::MaxDepth), error);
    // Containers are described by their own size alone, so the 128 deep array is just "an array of
    // 1". The opening quote counts towards MaxSummary, leaving one letter fewer for the text.
    const struct {
        nlohmann::json value;
        std::string expected;
    } Cases[] = {
        {nlohmann::json(42), "42"},
        {nlohmann::json("hi"), "\"hi\""},
        {nlohmann::json(nullptr), "null"},
        {nlohmann::json::array({1, 2, 3}), "an array of 3"},
        {nlohmann::json::object({{"a", 1}}), "an object of 1 members"},
        {*deep, "an array of 1"},
        {nlohmann::json(std::string(1000, 'x')), "\"" + std::string(JsonText::MaxSummary - 1, 'x') + "..."},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(JsonText::Summary(c.value), c.expected);

    // A long text of two-byte letters is cut at a letter, and invalid UTF-8 does not throw.
    std::string cyrillic;
    for (int i = 0; i < 100; ++i)
        cyrillic += "ж";
    const std::string cut = JsonText::Summary(nlohmann::json(cyrillic));
    // 78 bytes are 39 whole letters; a cut one byte later would split the next.
    EXPECT_EQ(cut, "\"" + cyrillic.substr(0, 78) + "...");
    // The library's own dump throws on invalid UTF-8 by default, so Summary has to prevent that.
    EXPECT_NO_THROW(JsonText::Summary(nlohmann::json(std::string("\xff\xfe"))));
}
