/*
 * Checks the text layer's basic building blocks against literal inputs and results: UTF-8
 * conversion, bidirectional levels and visual order, and the script and break properties of single
 * characters. The tests share no state and need no fixture. VisualOrder is fed levels by hand and
 * the resolved levels are checked separately, so a failure points at one stage or the other.
 */
#include "engine/text/BidiParagraph.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

TEST(Utf8, DecodesByCodePointAndReplacesBadBytes) {
    const struct {
        std::string bytes;
        std::u32string expected;
    } Cases[] = {
        {"abc", U"abc"},
        {"пр", U"пр"},
        {"سلام", U"سلام"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                           // not a lead byte
        {"\xE4\xBD", U"\uFFFD\uFFFD"},           // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate
    };
    for (const auto& c : Cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
        // Counting has to agree with decoding on malformed input too: the cut short "\xE4\xBD"
        // counts as 2, one for each replacement character.
        EXPECT_EQ(CountCodePoints(c.bytes), c.expected.size()) << c.bytes;
    }
    // One character of each encoded length, from one byte to four.
    EXPECT_EQ(EncodeUtf8(U"a\u00E9\u4E2D\U0001F600"), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
}

TEST(Utf8, PopLastCodePointRemovesWholeCharacters) {
    std::string text = "aé中\xF0\x9F\x98\x80";
    const char* const After[] = {"aé中", "aé", "a", ""};
    for (const char* expected : After) {
        ASSERT_TRUE(PopLastCodePoint(text));
        EXPECT_EQ(text, expected);
    }
    EXPECT_FALSE(PopLastCodePoint(text));
    // A stray continuation byte goes alone and must not take the "b" before it along.
    std::string broken = "ab\x80";
    ASSERT_TRUE(PopLastCodePoint(broken));
    EXPECT_EQ(broken, "ab");
}

// Each result lists logical indices in display order. Rule L2 reverses runs from the highest level
// down: for levels 1 2 2 1, level 2 turns 0 1 2 3 into 0 2 1 3, then level 1 reverses the whole
// line into 3 1 2 0.
TEST(BidiParagraph, VisualOrderFollowsRuleL2) {
    const struct {
        std::vector<std::uint8_t> levels;
        std::vector<int> visual;
    } Cases[] = {
        {{0, 0, 0}, {0, 1, 2}},
        {{1, 1, 1}, {2, 1, 0}},
        {{0, 1, 1, 0}, {0, 2, 1, 3}},
        {{1, 2, 1}, {2, 1, 0}},       // digits inside right-to-left text keep their place
        {{1, 2, 2, 1}, {3, 1, 2, 0}}, // ... and their own order
        {{0, 1, 2, 1, 0}, {0, 3, 2, 1, 4}},
        {{2, 2, 1, 0}, {2, 0, 1, 3}},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(BidiParagraph::VisualOrder(c.levels), c.visual);
}

TEST(BidiParagraph, ResolvesLevels) {
    const std::u32string text = U"abc سلام 42";
    const BidiParagraph ltr(text, false);
    // Indices count code points, not bytes: 0 is the "a", 4 the first Arabic letter, 9 the "4".
    EXPECT_EQ(ltr.Level(0), 0);
    EXPECT_EQ(ltr.Level(4), 1);
    EXPECT_EQ(ltr.Level(9), 2); // digits after Arabic letters are Arabic numbers
    const BidiParagraph rtl(U"abc", true);
    EXPECT_TRUE(rtl.RightToLeft());
    // Latin text in a right-to-left paragraph rises from the base level 1 to the next even level.
    EXPECT_EQ(rtl.Level(0), 2);
}

TEST(Unicode, ScriptsAndBreakClasses) {
    EXPECT_EQ(ScriptOf(U'a'), Script::Latin);
    EXPECT_EQ(ScriptOf(U'я'), Script::Cyrillic);
    EXPECT_EQ(ScriptOf(U'س'), Script::Arabic);
    EXPECT_EQ(ScriptOf(0x06CC), Script::Arabic); // Persian yeh
    EXPECT_EQ(ScriptOf(U'ש'), Script::Hebrew);
    EXPECT_EQ(ScriptOf(U'न'), Script::Devanagari);
    EXPECT_EQ(ScriptOf(U'ส'), Script::Thai);
    EXPECT_EQ(ScriptOf(U'中'), Script::Han);
    // Kana is reported as Han, not as a script of its own.
    EXPECT_EQ(ScriptOf(U'こ'), Script::Han);
    EXPECT_EQ(ScriptOf(U'한'), Script::Hangul);
    EXPECT_EQ(ScriptOf(U'4'), Script::Common);
    EXPECT_EQ(ScriptOf(0x064E), Script::Inherited);
    EXPECT_EQ(ScriptTag(Script::Arabic), "Arab");
    EXPECT_TRUE(IsCombiningMark(0x0E34)); // Thai vowel above
    EXPECT_TRUE(IsCombiningMark(0x094D)); // Devanagari virama
    EXPECT_TRUE(IsCombiningMark(0x093E)); // Devanagari vowel sign aa
    EXPECT_FALSE(IsCombiningMark(U'न'));
    EXPECT_TRUE(BreaksBetweenCharacters(U'中'));
    EXPECT_FALSE(BreaksBetweenCharacters(U'a'));
    EXPECT_TRUE(ForbidsBreakBefore(0x3002)); // ideographic full stop
}

} // namespace
