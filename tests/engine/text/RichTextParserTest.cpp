/*
 * Feeds markup to RichTextParser::Parse and alignment names to TextAlignment::Parse, then checks
 * what comes back. A parsed text is a chain: text holds the shown characters, styleOf holds one
 * index per character, and that index picks an entry of styles. Tests follow the chain from a
 * character to its style, so a tag is judged by its effect on the characters around it. Sprite
 * names sit apart, keyed by the position of their placeholder in text. Two tests use very long
 * inputs to hold down the number of styles and of combining marks.
 */
#include "engine/text/RichTextParser.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {
using namespace engine;

TextStyle Base() {
    TextStyle base;
    base.size = 20;
    return base;
}

TEST(RichTextParser, TagsLeaveTheShownText) {
    const struct {
        const char* input;
        const char* shown;
    } Cases[] = {
        {"plain", "plain"},
        {"<color=#FF0000>red</color> rest", "red rest"},
        {"<color=\"#00FF0080\">quoted</color>", "quoted"},
        {"<size=30>big</size><voffset=4>up</voffset>", "bigup"},
        {"<COLOR=#fff>case</Color>", "case"},
        {"a</color>b</size>", "ab"},                      // closing with nothing open: consumed
        {"<b>bold</b> <i>x</i>", "<b>bold</b> <i>x</i>"}, // not ours: drawn as written
        {"<color=#GG0000>x</color>", "<color=#GG0000>x"}, // a bad colour is not a tag
        {"<size=abc>x", "<size=abc>x"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"a <b", "a <b"},
        {"line<br>next", "line\nnext"},
        {"tab\there\r\nnext\rlast", "tab here\nnext\nlast"},
        {"{0} <color=#FF0000>{1}</color>", "{0} {1}"},
    };
    for (const auto& c : Cases) {
        const RichText parsed = RichTextParser::Parse(c.input, Base());
        std::u32string shown = parsed.text;
        EXPECT_EQ(EncodeUtf8(shown), c.shown) << c.input;
        // styleOf runs parallel to text. Removed tags, a folded \r\n and an inserted line break
        // must change both by the same amount, or later characters would take a neighbour's style.
        EXPECT_EQ(parsed.styleOf.size(), parsed.text.size());
    }
    // With the third argument false the markup is not read at all, so even well-formed tags stay
    // in the text.
    EXPECT_EQ(EncodeUtf8(RichTextParser::Parse("<color=#FF0000>x</color>", Base(), false).text),
              "<color=#FF0000>x</color>");
}

TEST(RichTextParser, StylesNestAndClose) {
    const RichText parsed = RichTextParser::Parse(
        "a<color=#FF000080>b<size=200%>c<color=#00F>d</color>e</size>f</color>g", Base());
    ASSERT_EQ(EncodeUtf8(parsed.text), "abcdefg");
    // Finds the style through the first occurrence of the letter, so each letter may appear only
    // once in the shown text.
    const auto style = [&](char c) {
        return parsed.styles[parsed.styleOf[parsed.text.find(static_cast<char32_t>(c))]];
    };
    EXPECT_FALSE(style('a').colorTagged);
    EXPECT_EQ(style('a').size, 20);
    const auto rgba = [](const TextStyle& s) {
        return std::vector<int>{s.tagColor.r, s.tagColor.g, s.tagColor.b, s.tagColor.a};
    };
    EXPECT_EQ(rgba(style('b')), (std::vector<int>{255, 0, 0, 128}));
    EXPECT_EQ(style('c').size, 40);
    EXPECT_EQ(rgba(style('d')), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(style('d').size, 40);
    // Closing the inner colour brings back the outer one, not the base: e stands after the blue
    // span but still inside the red one, whose alpha 0x80 reads as 128.
    EXPECT_EQ(rgba(style('e')), rgba(style('b')));
    EXPECT_EQ(style('f').size, 20);
    EXPECT_TRUE(style('f').colorTagged);
    EXPECT_EQ(parsed.styleOf[6], parsed.styleOf[0]); // back to the base style, not a copy of it
    // Sizes: pixels, percent of the base, relative, em.
    for (const auto& [tag, size] : std::vector<std::pair<std::string, float>>{{"<size=30>", 30},
                                                                              {"<size=50%>", 10},
                                                                              {"<size=+5>", 25},
                                                                              {"<size=-5>", 15},
                                                                              {"<size=1.5em>", 30}}) {
        // A sign makes the number relative: +5 gives 20 + 5 = 25 and -5 gives 15, where a bare 30
        // replaces the size.
        const RichText sized = RichTextParser::Parse(tag + "x", Base());
        EXPECT_FLOAT_EQ(sized.styles[sized.styleOf[0]].size, size) << tag;
    }
}

TEST(RichTextParser, SpriteTagsBecomeMarkedPlaceholders) {
    const RichText parsed =
        RichTextParser::Parse("<sprite name=\"Star\"> x <sprite=\"sheet\" name=Coin_2> <sprite>", Base());
    // Each named sprite takes exactly one character, so the second mark lands at index 4, after
    // the first mark, a space, x and a space. That index is its key in sprites.
    EXPECT_EQ(parsed.text.substr(0, 5),
              std::u32string({RichText::SpriteMark, U' ', U'x', U' ', RichText::SpriteMark}));
    ASSERT_EQ(parsed.sprites.size(), 2u);
    EXPECT_EQ(parsed.sprites.at(0), "Star");
    EXPECT_EQ(parsed.sprites.at(4), "Coin_2");
    // Without a name there is nothing to place, so the tag is kept as text and adds no entry to
    // sprites.
    EXPECT_EQ(EncodeUtf8(parsed.text.substr(5)), " <sprite>");
}

// Two outcomes are kept apart. A value that is not finite, or a size that is not above zero,
// refuses the whole tag; a usable value outside the range is clamped, sizes to 1..1024 and offsets
// to -1024..1024. With the base of 20, 1e30em is 2e31, which a float can hold, so it clamps to
// 1024, while 1e38em is 2e39 and is refused. In the same way -30 is relative, comes to -10 and is
// refused.
TEST(RichTextParser, MarkupNumbersAreFiniteAndClamped) {
    const struct {
        const char* input;
        const char* shown; // a refused tag stays in the text
        float size, voffset;
    } Cases[] = {
        {"<voffset=1e10>W", "W", 20, 1024},
        {"<voffset=-1e10>W", "W", 20, -1024},
        {"<voffset=1e30em>W", "W", 20, 1024},
        {"<voffset=1e38em>W", "<voffset=1e38em>W", 20, 0}, // the product overflows
        {"<voffset=inf>W", "<voffset=inf>W", 20, 0},
        {"<voffset=nan>W", "<voffset=nan>W", 20, 0},
        {"<size=-50%>a", "<size=-50%>a", 20, 0},
        {"<size=0%>a", "<size=0%>a", 20, 0},
        {"<size=inf>a", "<size=inf>a", 20, 0},
        {"<size=+inf>a", "<size=+inf>a", 20, 0},
        {"<size=nan%>a", "<size=nan%>a", 20, 0},
        {"<size=1e39%>a", "<size=1e39%>a", 20, 0},
        {"<size=0>a", "<size=0>a", 20, 0},
        {"<size=-30>a", "<size=-30>a", 20, 0},
        {"<size=1e9>a", "a", 1024, 0},
        {"<size=1e9%>a", "a", 1024, 0},
        {"<size=0.01>a", "a", 1, 0},
        {"<size=50%>a", "a", 10, 0},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.input);
        const RichText parsed = RichTextParser::Parse(c.input, Base());
        EXPECT_EQ(EncodeUtf8(parsed.text), c.shown);
        // The letter after the tag carries the result. Each input ends in one, so back() has an
        // element to return.
        const TextStyle& last = parsed.styles[parsed.styleOf.back()];
        EXPECT_EQ(last.size, c.size);
        EXPECT_EQ(last.voffset, c.voffset);
    }
}

TEST(RichTextParser, EachNewColourIsOneNewStyle) {
    // 65,000 colour tags of different colours (1 MB) took most of a second when each tag searched every
    // style made before it.
    std::string text;
    char tag[32];
    for (unsigned i = 0; i < 65000; ++i) {
        // A step of 7 makes each colour different, and the largest, 64999 * 7 = 454993, still fits
        // the six hex digits.
        std::snprintf(tag, sizeof tag, "<color=#%06X>a</color>", i * 7);
        text += tag;
    }
    text += "<color=#000007>b</color><color=#000000>c</color>d"; // colours seen before
    const RichText parsed = RichTextParser::Parse(text, Base());
    ASSERT_EQ(parsed.text.size(), 65003u);
    // One style for each of the 65,000 colours plus the base. The two repeated colours at the end
    // must reuse their entries and add none.
    EXPECT_EQ(parsed.styles.size(), 65001u);
    // Sample 4096 has colour 28672, which is 0x007000, so its green is 0x70 and the other channels
    // are 0.
    for (unsigned i : {0u, 1u, 4096u, 64999u}) {
        const SDL_Color c = parsed.styles[parsed.styleOf[i]].tagColor;
        EXPECT_EQ((c.r << 16) | (c.g << 8) | c.b, static_cast<int>(i * 7)) << i;
    }
    EXPECT_EQ(parsed.styleOf[65000], parsed.styleOf[1]);
    EXPECT_EQ(parsed.styleOf[65001], parsed.styleOf[0]);
    EXPECT_EQ(parsed.styleOf[65002], 0);
}

TEST(RichTextParser, KeepsThirtyMarksOnOneCharacter) {
    // "a" with 50,000 combining marks took seconds to shape.
    std::string text = "a";
    for (int i = 0; i < 50000; ++i)
        text += "\u0301";
    text += "b\u0301\u200D\u0301";
    const RichText parsed = RichTextParser::Parse(text, Base());
    // The first letter keeps 30 of its marks. The count starts again at b, whose three following
    // characters all stay, so b is at index 31 and the length is 35.
    ASSERT_EQ(parsed.text.size(), 1u + 30 + 4);
    EXPECT_EQ(parsed.text[0], U'a');
    EXPECT_EQ(parsed.text[31], U'b');
    EXPECT_EQ(parsed.text.substr(32), U"\u0301\u200D\u0301");
}

// A name with only a horizontal part is centred vertically, and Top, Middle or Bottom alone is
// centred horizontally. Upper and Lower mean the same as Top and Bottom, Baseline counts as
// Bottom, and case is ignored.
TEST(TextAlignment, ReadsNames) {
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    const struct {
        const char* name;
        H horizontal;
        V vertical;
    } Cases[] = {
        {"Left", H::Left, V::Middle},           {"Right", H::Right, V::Middle},
        {"Center", H::Center, V::Middle},       {"Justified", H::Justified, V::Middle},
        {"TopLeft", H::Left, V::Top},           {"Top", H::Center, V::Top},
        {"TopRight", H::Right, V::Top},         {"MiddleLeft", H::Left, V::Middle},
        {"Middle", H::Center, V::Middle},       {"MiddleRight", H::Right, V::Middle},
        {"BottomLeft", H::Left, V::Bottom},     {"Bottom", H::Center, V::Bottom},
        {"BottomRight", H::Right, V::Bottom},   {"TopJustified", H::Justified, V::Top},
        {"MiddleCenter", H::Center, V::Middle}, {"UpperLeft", H::Left, V::Top},
        {"LowerRight", H::Right, V::Bottom},    {"BaselineFlush", H::Flush, V::Bottom},
        {"topright", H::Right, V::Top},
    };
    for (const auto& c : Cases) {
        const auto parsed = TextAlignment::Parse(c.name);
        ASSERT_TRUE(parsed) << c.name;
        EXPECT_EQ(parsed->horizontal, c.horizontal) << c.name;
        EXPECT_EQ(parsed->vertical, c.vertical) << c.name;
    }
    // The whole name has to match, vertical part first: extra letters, swapped parts, an inner
    // space or an empty name give no result, not a default.
    for (const char* bad : {"", "Sideways", "TopLeftish", "LeftTop", "Top Left"})
        EXPECT_FALSE(TextAlignment::Parse(bad)) << bad;
}

} // namespace
