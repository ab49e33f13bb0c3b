// Labels whose text asks for more than a label can have: the sizes fuzzing found.
#include "engine/text/LruCache.h"
#include "engine/text/TextRenderer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
using namespace engine;

// The font library is shared by the whole suite, while each test makes its own TextRenderer, so
// options and cached labels do not carry over from one test to the next.
class HostileLabel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts = new FontLibrary(); }
    static void TearDownTestSuite() { delete fonts; }

    // A rectWidth is passed by the tests that need wrapping; the default of 0 serves those that do
    // not.
    static TextRequest Request(std::string text, float size = 24, float rectWidth = 0) {
        TextRequest request;
        request.text = std::move(text);
        request.size = size;
        request.rectWidth = rectWidth;
        return request;
    }
    static std::string Repeat(const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += piece;
        return out;
    }

    static FontLibrary* fonts;
};
FontLibrary* HostileLabel::fonts = nullptr;

TEST_F(HostileLabel, LabelsLargerThanTheLargestTextureAreCutWithALogLine) {
    TextRendererOptions options;
    // Keeps the cases affordable: at 4 bytes a pixel, a surface of 1024 by 1024 takes 4 MB,
    // however much the text asks for.
    options.maxSurfaceSide = 1024;
    const struct {
        const char* name;
        TextRequest request;
    } Cases[] = {
        // Asked for a 36 GB surface.
        {"a huge offset", Request("<voffset=1e9>/")},
        // 88 lines of 88 "W" at 128 pixels: 11176x24437, 1.09 GB a draw.
        {"a big block", Request(Repeat(Repeat("W", 88) + "\n", 88), 128)},
        {"one long line", Request(Repeat("W", 5000), 64)},
        {"an offset on a wrapped text", Request("<voffset=-1e9>" + Repeat("word ", 2000), 32, 300)},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        TextRenderer renderer(*fonts, options);
        testsupport::LogCapture log;
        const auto rendered = renderer.Render(c.request);
        const TextLayoutResult& layout = *rendered->layout;
        ASSERT_NE(rendered->surface, nullptr);
        // The layout keeps its full size and just the surface is cut, each side on its own. A
        // layout of 11176x24437 gives 1024x1024, while a side below 1024 stays as it is.
        EXPECT_EQ(rendered->surface->w, std::min(layout.surfaceWidth, 1024));
        EXPECT_EQ(rendered->surface->h, std::min(layout.surfaceHeight, 1024));
        // Guards the case itself: if the layout fitted, the two comparisons above would hold
        // without any cut.
        EXPECT_TRUE(layout.surfaceWidth > 1024 || layout.surfaceHeight > 1024);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("is cut to"));
    }
}

TEST_F(HostileLabel, ACutLabelStillShowsItsTopLeft) {
    TextRendererOptions options;
    options.maxSurfaceSide = 256;
    TextRenderer renderer(*fonts, options);
    testsupport::LogCapture log;
    const auto rendered = renderer.Render(Request(Repeat("W", 400), 48));
    ASSERT_NE(rendered->surface, nullptr);
    ASSERT_EQ(rendered->surface->w, 256);
    int inked = 0;
    const auto* pixels = static_cast<const Uint32*>(rendered->surface->pixels);
    // Counts pixels whose top byte, taken here as the opacity, is above 128. A blank surface would
    // count 0, so more than 1000 means that letters were drawn in the part that is kept.
    for (int i = 0; i < rendered->surface->w * rendered->surface->h; ++i)
        inked += (pixels[i] >> 24) > 128;
    EXPECT_GT(inked, 1000);
}

TEST_F(HostileLabel, LayoutSizesStayFiniteWholePixels) {
    TextRenderer renderer(*fonts);
    // 1e10 is beyond the largest int, about 2.1e9, and converting such a float to int is
    // undefined, so the offset has to be bounded before sizes become whole pixels. The last text
    // goes both ways, so its extent grows above and below at once.
    for (const char* text : {"<voffset=1e10>W", "<voffset=inf>W", "<voffset=-1e10>W<voffset=1e10>W"}) {
        SCOPED_TRACE(text);
        const auto layout = renderer.Layout(Request(text));
        EXPECT_TRUE(std::isfinite(layout->height));
        EXPECT_GT(layout->surfaceHeight, 0);
        EXPECT_LT(layout->surfaceHeight, 5000);
    }
}

TEST_F(HostileLabel, WrappingManyShortWordsGivesFullLines) {
    // "aб " 32,000 times took seconds when each word scanned every run of the paragraph.
    TextRenderer renderer(*fonts);
    const auto layout = renderer.Layout(Request(Repeat("aб ", 32000), 24, 400));
    ASSERT_GT(layout->lines.size(), 100u);
    // The last line is left out because it holds the rest and may be short. For the others, two
    // letters at size 24 are much narrower than the 100 pixels between the limits, so a line under
    // 300 was broken too soon.
    for (std::size_t i = 0; i + 1 < layout->lines.size(); ++i) {
        EXPECT_LE(layout->lines[i].width, 400);
        EXPECT_GT(layout->lines[i].width, 300) << "line " << i << " could hold another word";
    }
    // The last line must reach the end of the text, so no word was dropped on the way.
    EXPECT_EQ(layout->lines.back().end, layout->CharacterCount());
}

TEST_F(HostileLabel, AWordLongerThanManyLinesIsCutToFullLines) {
    TextRenderer renderer(*fonts);
    const auto layout = renderer.Layout(Request(Repeat("abcdefghij", 2000), 24, 300));
    ASSERT_GT(layout->lines.size(), 10u);
    // Follows the end of the previous line: the lines must join without a gap or an overlap and,
    // by the check after the loop, reach the last character.
    int start = 0;
    for (std::size_t i = 0; i < layout->lines.size(); ++i) {
        const TextLine& line = layout->lines[i];
        EXPECT_EQ(line.start, start);
        start = line.end;
        EXPECT_LE(line.width, 300);
        // The last line may be short. The others may leave at most 30 pixels free, which is more
        // than a letter at size 24 needs.
        if (i + 1 < layout->lines.size()) {
            EXPECT_GT(line.width, 270) << "line " << i << " could hold another letter";
        }
    }
    EXPECT_EQ(start, layout->CharacterCount());
}

TEST(LruCache, NeverKeepsAnEntryOverItsBudget) {
    // The budget of 100 decides everything here, as the test never has more than two entries to
    // keep. The entry of cost 1000 can never fit, so it must be turned away before anything is
    // evicted for it.
    LruCache<int> cache(8, 100);
    cache.Put("small", std::make_shared<int>(1), 60);
    cache.Put("huge", std::make_shared<int>(2), 1000);
    EXPECT_EQ(cache.Find("huge"), nullptr);
    EXPECT_NE(cache.Find("small"), nullptr) << "an entry that cannot be kept evicts nothing";
    EXPECT_EQ(cache.Cost(), 60u);
    // A key replaced by a value over the budget is gone, not left with its old value.
    cache.Put("small", std::make_shared<int>(3), 101);
    EXPECT_EQ(cache.Find("small"), nullptr);
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Cost(), 0u);
    cache.Put("a", std::make_shared<int>(4), 60);
    // 60 + 60 = 120 is over 100, so the older entry "a" goes and the cost falls back to 60.
    cache.Put("b", std::make_shared<int>(5), 60);
    EXPECT_EQ(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Cost(), 60u);
}

TEST_F(HostileLabel, TheRenderCacheHoldsNoSurfaceOverItsBudget) {
    TextRendererOptions options;
    options.maxSurfaceBytes = 1 << 20;
    TextRenderer renderer(*fonts, options);
    const auto big = renderer.Render(Request(Repeat(Repeat("W", 40) + "\n", 40), 48));
    // Pitch is the bytes in one row, so pitch times height is the size of the surface. The check
    // makes sure that the label really exceeds the 1 MiB allowed.
    ASSERT_GT(static_cast<std::size_t>(big->surface->pitch) * big->surface->h, options.maxSurfaceBytes);
    // Another text makes another label, so the zeros below cover two oversized surfaces and not
    // just one.
    renderer.Render(Request(Repeat(Repeat("M", 40) + "\n", 40), 48));
    EXPECT_EQ(renderer.CacheStats().surfaces, 0u);
    EXPECT_EQ(renderer.CacheStats().surfaceBytes, 0u);
    // The caller still has its label.
    EXPECT_GT(big->surface->w, 0);
}

} // namespace
