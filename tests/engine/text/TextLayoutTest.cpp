/*
 * Lays out, measures and renders labels with a pinned default font, and checks line breaking, font
 * choice, markup tags, alignment, partial reveal and caching. One font library serves the whole
 * suite, while each test gets its own renderer and so starts with an empty cache. Measure answers
 * for size, Layout for lines, runs and sprites, and Render for the surface, whose pixels are read
 * back through the helpers of TextPixels.h. Requests come from one helper, and a test then changes
 * just the fields it is about.
 */
#include "TextPixels.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;
using namespace texttest;

// The renderer is built on the shared library and must not outlive it. It is a member of the test
// object, so it is gone before TearDownTestSuite deletes the library.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts = new FontLibrary(PinnedFace()); }
    static void TearDownTestSuite() { delete fonts; }
    void SetUp() override { renderer = std::make_unique<TextRenderer>(*fonts); }

    // Tests that leave rectWidth at 0 rely on the text keeping its natural width, for example to
    // learn how wide a sentence is before wrapping it.
    static TextRequest Request(const std::string& text, float rectWidth = 0) {
        TextRequest request;
        request.text = text;
        request.size = 24;
        request.rectWidth = rectWidth;
        return request;
    }

    static FontLibrary* fonts;
    std::unique_ptr<TextRenderer> renderer;
};
FontLibrary* TextLayoutTest::fonts = nullptr;

// Must be long enough to take more lines at 300 px than at 600 px, and at least two at 300 px, or
// the wrapping and justification tests fail.
const char* const Paragraph =
    "The quick brown fox jumps over the lazy dog while the small train waits at the station.";

TEST_F(TextLayoutTest, MeasuredSizeIsStable) {
    for (const char* text :
         {"Hello", "Съешь же ещё этих мягких булок", "سلام دنیا 42", "你好世界", Paragraph}) {
        SCOPED_TRACE(text);
        const TextRequest request = Request(text, 200);
        const auto first = renderer->Measure(request);
        EXPECT_GT(first.first, 0);
        EXPECT_GT(first.second, 0);
        EXPECT_EQ(renderer->Measure(request), first);
        // Laid out anew, not only read from the cache.
        TextRenderer fresh(*fonts);
        // Exact equality of the floats is intended: the same request on the same fonts must give
        // the same size, whatever the renderer did before.
        EXPECT_EQ(fresh.Measure(request), first);
        const auto rendered = fresh.Render(request);
        // The surface rounds up so that a fraction of a pixel is not cut off: a measured width of
        // 57.25 needs 58 columns.
        EXPECT_EQ(rendered->surface->w, static_cast<int>(std::ceil(first.first)));
        EXPECT_EQ(rendered->surface->h, static_cast<int>(std::ceil(first.second)));
    }
}

TEST_F(TextLayoutTest, WrapsWithinTheRectWidth) {
    const struct {
        const char* name;
        const char* text;
        bool rightToLeft;
    } Cases[] = {
        {"Latin", Paragraph, false},
        {"Arabic", "مرحبا بالعالم هذا نص طويل يلتف على عدة أسطر داخل المستطيل مع رقم 42", true},
        {"Chinese without spaces", "我们一起去火车站看小火车，然后回家吃饭睡觉做一个好梦。", false},
        {"Thai without spaces", "สวัสดีชาวโลกนี่คือข้อความภาษาไทยที่ยาวมากสำหรับทดสอบ", false},
        {"one long word", "Donaudampfschifffahrtsgesellschaftskapitaen", false},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        std::size_t previousLines = 0;
        // Widths go from wide to narrow, so the line count may not drop from one step to the next.
        for (float width : {600.0f, 300.0f, 150.0f}) {
            TextRequest request = Request(c.text, width);
            request.rightToLeft = c.rightToLeft;
            const auto layout = renderer->Layout(request);
            for (const TextLine& line : layout->lines)
                EXPECT_LE(line.width, width);
            EXPECT_LE(layout->width, width);
            EXPECT_GE(layout->lines.size(), previousLines);
            // A sample may fit on one line at 600, so growth is demanded from 300 on, where
            // halving the width must add at least one line.
            if (width < 600) {
                EXPECT_GT(layout->lines.size(), previousLines) << "width " << width;
            }
            previousLines = layout->lines.size();
            // Every character is on exactly one line, in order.
            int expectedStart = 0;
            // Lines are half-open ranges: if one ends at 20, the next must start at 20. This holds
            // because the samples have no line break; a break character belongs to no line and
            // would leave a gap of one.
            for (const TextLine& line : layout->lines) {
                EXPECT_EQ(line.start, expectedStart);
                expectedStart = line.end;
            }
            EXPECT_EQ(expectedStart, layout->CharacterCount());
        }
    }
}

TEST_F(TextLayoutTest, LinesBreakAtSpacesAndAtLineBreaks) {
    const auto layout =
        renderer->Layout(Request("one two three four five six seven eight nine ten\nend", 120));
    const std::u32string& text = layout->text.text;
    // The text after the break is one line, so three lines mean that the part before it was
    // wrapped at least once.
    ASSERT_GE(layout->lines.size(), 3u);
    // The last line is left out, as it ends with the text and not at a space or a break.
    for (std::size_t i = 0; i + 1 < layout->lines.size(); ++i) {
        const TextLine& line = layout->lines[i];
        // A wrapped line keeps the space it broke at as its last character, while a line ended by
        // a break stops just before the break, which is then found at line.end.
        const char32_t last = text[line.end - 1];
        EXPECT_TRUE(last == U' ' || text[line.end] == U'\n') << "line " << i;
    }
    EXPECT_EQ(EncodeUtf8(text.substr(layout->lines.back().start)), "end");
    // Without wrapping only the line break splits.
    TextRequest unwrapped = Request("one two three four five six seven eight nine ten\nend", 120);
    // The width of 120 is still set, so the result shows that the flag alone turns wrapping off.
    unwrapped.wordWrap = false;
    EXPECT_EQ(renderer->Layout(unwrapped)->lines.size(), 2u);
}

TEST_F(TextLayoutTest, EveryScriptGetsAFontWithItsGlyphs) {
    const struct {
        const char* name;
        const char* text;
        const char* fontFile; // part of the expected font's file name
    } Cases[] = {
        {"Chinese", "你好世界", "CJK"},        {"Japanese", "こんにちは世界", "CJK"},
        {"Korean", "안녕하세요 세계", "CJK"},  {"Devanagari", "नमस्ते दुनिया", "Devanagari"},
        {"Thai", "สวัสดีชาวโลก", "Thai"},        {"Cyrillic", "Привет, мир", "DejaVuSans"},
        {"Hebrew", "שלום עולם", "DejaVuSans"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        const auto layout = renderer->Layout(Request(c.text));
        ASSERT_FALSE(layout->runs.empty());
        // Spaces and punctuation are covered too: they must land in a run of the expected font and
        // not split off into another one.
        for (const TextRun& run : layout->runs) {
            EXPECT_NE(fonts->File(run.face).path.find(c.fontFile), std::string::npos)
                << fonts->File(run.face).path;
            // Run bounds index the parsed text of the layout, not the request string, which is
            // UTF-8 and may hold tags.
            for (int i = run.start; i < run.end; ++i)
                EXPECT_TRUE(fonts->HasGlyph(run.face, layout->text.text[i]));
        }
    }
    // Mixed text: each script's run has its own font.
    const auto mixed = renderer->Layout(Request("Hi नमस्ते 你好"));
    // Counts distinct faces and not runs, since one face may own several runs. Latin, Devanagari
    // and Chinese make three.
    std::set<FontLibrary::FaceId> faces;
    for (const TextRun& run : mixed->runs)
        faces.insert(run.face);
    EXPECT_EQ(faces.size(), 3u);
}

TEST_F(TextLayoutTest, MaxVisibleCharactersHidesTheRest) {
    TextRequest request = Request("ABCDEF");
    // Profile looks at alpha and not at colour, so black ink counts as long as the label is
    // opaque.
    request.color = {0, 0, 0, 255};
    const auto full = renderer->Render(request);
    request.maxVisibleCharacters = 3;
    const auto part = renderer->Render(request);
    request.text = "ABC";
    // A negative count turns the limit off, so this renders the whole of the shorter text.
    request.maxVisibleCharacters = -1;
    const auto prefix = renderer->Render(request);
    // Layout and size stay those of the whole text; only the first three letters have ink.
    EXPECT_EQ(part->surface->w, full->surface->w);
    // The partial surface is as wide as the full text, so blank columns are trimmed before it is
    // compared with the narrower prefix.
    const auto inkPart = Trimmed(Profile(part->surface));
    EXPECT_EQ(inkPart, Trimmed(Profile(prefix->surface)));
    EXPECT_LT(inkPart.size(), Trimmed(Profile(full->surface)).size());
    // Counts at or past the length show everything and share one surface.
    request.text = "ABCDEF";
    // Six is the length of the text. The comparison is between the returned pointers, so an equal
    // but separately drawn surface would fail.
    request.maxVisibleCharacters = 6;
    EXPECT_EQ(renderer->Render(request), full);
    // Zero hides the ink but still yields a surface, unlike empty text, so its profile can be
    // read.
    request.maxVisibleCharacters = 0;
    EXPECT_TRUE(Clusters(Profile(renderer->Render(request)->surface), 1).empty());
}

// A wrapped Chinese sentence never ends on a lone one or two characters: the last line takes some from the
// line above, and no line grows past the width.
TEST_F(TextLayoutTest, AWrappedLineNeverEndsOnALoneCharacterOrTwo) {
    // These are 18 characters of about equal width. At 0.92 of the full width some 16.5 fit, so
    // filling the first line would leave two for the second.
    const std::string text = "继续即表示您同意使用条款和隐私政策。";
    const float full = renderer->Measure(Request(text)).first;
    // Guards against a test that passes without checking anything: it turns true only if a
    // two-line layout was seen at a width above 0.9 of the full one.
    bool sawWidow = false;
    // Widths at which plain wrapping leaves one or two characters on the last line.
    for (float width = full * 0.55f; width < full * 0.99f; width += 2) {
        SCOPED_TRACE(width);
        const auto layout = renderer->Layout(Request(text, width));
        ASSERT_GE(layout->lines.size(), 1u);
        for (const TextLine& line : layout->lines)
            EXPECT_LE(line.width, width);
        // Other line counts are skipped, because the minimum of three characters is checked for
        // two-line results.
        if (layout->lines.size() != 2) continue;
        const int last = layout->lines.back().end - layout->lines.back().start;
        sawWidow = sawWidow || width > full * 0.9f;
        EXPECT_GE(last, 3) << "the last line holds only " << last << " characters";
    }
    EXPECT_TRUE(sawWidow) << "no width tried would have left a widow";
}

TEST_F(TextLayoutTest, ColorTagColoursItsSpan) {
    TextRequest request = Request("<color=#FF0000>MMM</color> MMM <color=#0000FF80>MMM</color>");
    request.color = {255, 255, 255, 255};
    const auto rendered = renderer->Render(request);
    // Borrowed from the render result, which has to stay in scope while the pixels are read.
    SDL_Surface* s = rendered->surface;
    // The width of a space, less one pixel for rounding. Gaps between letters of a word are
    // smaller, so a cluster is a whole word.
    const int wordGap =
        static_cast<int>(renderer->Measure(Request("M M")).first - renderer->Measure(Request("MM")).first) -
        1;
    const auto clusters = Clusters(Profile(s), wordGap);
    ASSERT_EQ(clusters.size(), 3u);
    // The most covered pixel of each word carries its colour.
    const auto strongest = [&](std::pair<int, int> range) {
        // Glyph edges are partly covered and have lower alpha, so the pixel with the highest alpha
        // shows the colour undiluted. On a tie the first one found stays.
        std::uint32_t best = 0;
        for (int x = range.first; x < range.second; ++x)
            for (int y = 0; y < s->h; ++y)
                if ((Pixel(s, x, y) >> 24) > (best >> 24)) best = Pixel(s, x, y);
        return best;
    };
    // Pixels read as alpha, red, green, blue, while a tag gives red, green, blue and then an
    // optional alpha: #0000FF80 becomes 0x800000FF.
    EXPECT_EQ(strongest(clusters[0]), 0xFFFF0000u);
    EXPECT_EQ(strongest(clusters[1]), 0xFFFFFFFFu);
    EXPECT_EQ(strongest(clusters[2]), 0x800000FFu);
    // The label's colour tints untagged text only, and its alpha fades the tagged spans too.
    request.color = {0, 255, 0, 0xCC};
    const auto tintedRender = renderer->Render(request);
    // The strongest lambda captures s by reference, so this assignment also points it at the new
    // surface.
    s = tintedRender->surface;
    const auto tinted = Clusters(Profile(s), wordGap);
    ASSERT_EQ(tinted.size(), 3u);
    EXPECT_EQ(strongest(tinted[0]), 0xCCFF0000u);
    EXPECT_EQ(strongest(tinted[1]), 0xCC00FF00u);
    // The two alphas multiply: 0x80 is 128 and 0xCC is 204, and 128 * 204 / 255 is about 102, or
    // 0x66.
    EXPECT_EQ(strongest(tinted[2]), 0x660000FFu);
}

TEST_F(TextLayoutTest, SizeAndOffsetTags) {
    const float plain = renderer->Measure(Request("Ab")).second;
    // One letter at twice the size of 24 must raise the height of the whole line. The factor 1.5
    // leaves room for font metrics that do not exactly double.
    EXPECT_GT(renderer->Measure(Request("A<size=48>b</size>")).second, plain * 1.5f);
    EXPECT_FLOAT_EQ(renderer->Measure(Request("A<size=48>b</size>")).second,
                    renderer->Measure(Request("A<size=200%>b</size>")).second);
    // A raised letter puts ink above where it would be.
    TextRequest raised = Request("A<voffset=10>b</voffset>");
    TextRequest level = Request("Ab");
    // Scans rows from the top and returns how far the first inked one lies above the baseline.
    // Measuring from the baseline matters, since a raised letter may make the line taller and
    // shift all rows. Without ink it returns 0.
    const auto topInk = [&](const TextRequest& r) {
        const auto rendered = renderer->Render(r);
        for (int y = 0; y < rendered->surface->h; ++y)
            for (int x = 0; x < rendered->surface->w; ++x)
                if (Alpha(rendered->surface, x, y) > 96) return rendered->layout->lines[0].baseline - y;
        return 0.0f;
    };
    EXPECT_NEAR(topInk(raised) - topInk(level), 10, 1);
}

TEST_F(TextLayoutTest, SpriteLeavesASquareAndReportsIt) {
    const auto layout = renderer->Layout(Request("A <sprite name=\"Star_1\"> B"));
    ASSERT_EQ(layout->sprites.size(), 1u);
    const SpritePlacement& sprite = layout->sprites[0];
    EXPECT_EQ(sprite.name, "Star_1");
    EXPECT_FLOAT_EQ(sprite.size, layout->lines[0].height);
    // Both spaces around the tag remain when it is taken out, so the difference in width is the
    // sprite alone.
    const float withoutSprite = renderer->Measure(Request("A  B")).first;
    EXPECT_NEAR(layout->width, withoutSprite + sprite.size, 1);
    EXPECT_GT(sprite.x, 0);
    EXPECT_LT(sprite.x + sprite.size, layout->width);
    // Hidden with the characters after the visible count.
    TextRequest request = Request("A <sprite name=\"Star_1\"> B");
    // The whole tag counts as one character: A is the first, the space the second and the sprite
    // the third. Two therefore hides it and three shows it.
    request.maxVisibleCharacters = 2;
    EXPECT_TRUE(renderer->Render(request)->sprites.empty());
    request.maxVisibleCharacters = 3;
    EXPECT_EQ(renderer->Render(request)->sprites.size(), 1u);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRect) {
    const struct {
        const char* name;
        float expectedX;   // of a 2-line text's short last line, as a fraction of the free space
        float expectedTop; // of the text in a 200 px high rect, as a fraction of the free height
    } Cases[] = {
        {"TopLeft", 0, 0},      {"Top", 0.5f, 0},         {"TopRight", 1, 0},   {"Left", 0, 0.5f},
        {"Center", 0.5f, 0.5f}, {"MiddleRight", 1, 0.5f}, {"BottomLeft", 0, 1}, {"Bottom", 0.5f, 1},
        {"BottomRight", 1, 1},  {"Middle", 0.5f, 0.5f},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        // The forced break gives a short last line, which leaves enough free space to tell left,
        // centre and right apart.
        TextRequest request = Request("one two three four five six seven\nend", 300);
        request.rectHeight = 200;
        request.alignment = c.name;
        const auto layout = renderer->Layout(request);
        const TextLine& last = layout->lines.back();
        EXPECT_NEAR(layout->offsetX + last.x, (300 - last.width) * c.expectedX, 1);
        EXPECT_NEAR(layout->offsetY, (200 - layout->height) * c.expectedTop, 1);
    }
    TextRequest justified = Request(Paragraph, 300);
    justified.alignment = "Justified";
    const auto layout = renderer->Layout(justified);
    ASSERT_GE(layout->lines.size(), 2u);
    // Justified lines are stretched to the full width, except the last, which keeps its natural
    // width and is checked on its own.
    for (std::size_t i = 0; i + 1 < layout->lines.size(); ++i)
        EXPECT_FLOAT_EQ(layout->lines[i].width, 300);
    EXPECT_LT(layout->lines.back().width, 300);
}

TEST_F(TextLayoutTest, UnknownAlignmentLogsOnceAndFallsBack) {
    testsupport::LogCapture log;
    TextRequest request = Request("text", 300);
    request.alignment = "Sideways";
    renderer->Layout(request);
    // A different text keeps the second layout from being answered by the cache, so the name is
    // looked up again and must still not be logged twice.
    request.text = "other";
    const auto layout = renderer->Layout(request);
    EXPECT_EQ(layout->alignment.horizontal, HorizontalAlignment::Left);
    EXPECT_EQ(layout->alignment.vertical, VerticalAlignment::Middle);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& l) { return l.find("Sideways") != std::string::npos; }),
              1);
}

TEST_F(TextLayoutTest, CacheReturnsTheSameResultAndStaysBounded) {
    TextRendererOptions options;
    options.maxSurfaces = 4;
    TextRenderer small(*fonts, options);
    const auto first = small.Render(Request("cached"));
    EXPECT_EQ(small.Render(Request("cached")), first);
    EXPECT_EQ(small.CacheStats().renderHits, 1u);
    // Ten new labels with room for four surfaces push the first one out of the cache.
    for (int i = 0; i < 10; ++i)
        small.Render(Request("label " + std::to_string(i)));
    EXPECT_LE(small.CacheStats().surfaces, 4u);
    // An evicted result stays valid for whoever holds it.
    EXPECT_NE(small.Render(Request("cached")), first);
    // Holding the first result also keeps its address from being reused, so the inequality above
    // really means a new render.
    EXPECT_GT(first->surface->w, 0);
}

TEST_F(TextLayoutTest, EmptyTextHasNoSizeAndNoSurface) {
    // Render still returns a result with a layout for empty text. Its surface is null, so code
    // that draws must check for that.
    const auto rendered = renderer->Render(Request(""));
    EXPECT_EQ(rendered->surface, nullptr);
    EXPECT_EQ(rendered->layout->width, 0);
    EXPECT_EQ(rendered->layout->height, 0);
    // A line break alone still makes two empty lines of height.
    EXPECT_EQ(renderer->Layout(Request("\n"))->lines.size(), 2u);
    EXPECT_GT(renderer->Measure(Request("\n")).second, 0);
}

} // namespace
