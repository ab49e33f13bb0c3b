/*
 * Checks string helpers for colour tags, code point reversal, Base64 and packed text, then feeds
 * Arabic text through the layout engine. Packed text is Base64 around a four-byte length and a
 * gzip stream, so the tests unwrap the Base64, alter single bytes and wrap it again to probe the
 * decoder. Failed decoding is reported as an empty optional. The layout tests share one
 * FontLibrary and rebuild the on-screen order from the runs, to show that FixArabicString must
 * leave text in logical order.
 */
#include "core/utils/StringExtensions.h"
#include "core/files/Base64.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using core::utils::StringExtensions;

namespace {

TEST(StringExtensions, ColorWrapsTheTextInAColourTagOfItsRgb) {
    // Channels are clamped to 0..1, scaled by 255 and rounded, and alpha is ignored. For example
    // 0.5 gives 127.5 and so 80 in hex, 0.25 gives 63.75 and so 40, and 0.0039 gives 0.99 and so
    // 01.
    const struct {
        engine::Color color;
        const char* expected;
    } Cases[] = {
        {{1, 0, 0, 0.2f}, "<color=#FF0000>Labels is null</color>"},
        {{0.5f, 0.25f, 1}, "<color=#8040FF>Labels is null</color>"},
        {{2, -1, 0.0039f}, "<color=#FF0001>Labels is null</color>"},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(StringExtensions::Color("Labels is null", c.color), c.expected);
}

TEST(StringExtensions, ReversalIsByCodePoint) {
    // The emoji takes four bytes in UTF-8 and each Arabic or Cyrillic letter two, so reversing
    // bytes instead of code points would produce invalid text.
    const struct {
        const char* source;
        const char* reversed;
    } Cases[] = {
        {"", ""},
        {"abc", "cba"},
        {"سلام", "مالس"},
        {"a😀б", "б😀a"},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(StringExtensions::ArabicReverseText(c.source), c.reversed) << c.source;
}

TEST(StringExtensions, Base64TextRoundTripsAndShortTextIsPadded) {
    // Six Cyrillic letters are twelve UTF-8 bytes, which fill sixteen Base64 characters exactly,
    // so this pair needs no padding.
    EXPECT_EQ(StringExtensions::EncryptToBase64("Привет"), "0J/RgNC40LLQtdGC");
    EXPECT_EQ(StringExtensions::DecryptFromBase64ToString("0J/RgNC40LLQtdGC"), "Привет");
    EXPECT_EQ(StringExtensions::DecryptFromBase64ToString("SA"), "H")
        << "two characters short gain their \"==\"";
    EXPECT_EQ(StringExtensions::DecryptFromBase64ToString("SGk"), std::nullopt)
        << "\"SGk==\" is no Base64 either";
    EXPECT_EQ(StringExtensions::DecryptFromBase64ToString("not base64!"), std::nullopt);
}

std::string Unpacked(const std::string& packedText) {
    // value() throws on an empty optional, so output that is not valid Base64 fails the calling
    // test instead of passing on an empty string.
    return core::utils::Base64Decode(packedText).value();
}

TEST(StringExtensions, PackedTextIsALittleEndianCountThenOneGzipStream) {
    const std::string text(5000, 'a');
    const std::string bytes = Unpacked(StringExtensions::CompressString(text));
    // Fatal on purpose: the checks below index bytes 4 and 5 directly.
    ASSERT_GT(bytes.size(), 10u);
    // 5000 is 0x1388, so the low byte 88 comes first and 13 second. The explicit length 4 keeps
    // the zero bytes, at which a plain C string would end.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x88\x13\x00\x00", 4)) << "5000 as int32 little-endian";
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0x8B);
    EXPECT_LT(bytes.size(), 100u) << "compressed";

    for (const std::string sample :
         {"", "Hello", "Съешь же ещё этих мягких булок", "مرحبا {0}", "😀\n\t<b>"}) {
        EXPECT_EQ(StringExtensions::DecompressString(StringExtensions::CompressString(sample)), sample);
        const std::string packed = Unpacked(StringExtensions::CompressString(sample));
        // Comparing one byte with the whole size works because the samples are all shorter than
        // 256 bytes; a longer one would spill into the second byte.
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), sample.size()) << "the count is of UTF-8 bytes";
    }
}

TEST(StringExtensions, UnpacksStreamsOfOtherGzipWriters) {
    // Written by another encoder, with a file name in the gzip header.
    EXPECT_EQ(StringExtensions::DecompressString(
                  "FAAAAB+LCAgAAAAAAv9wYWNrZWQudHh0AAEUAOv/0J/RgNC40LLQtdGCLCDQvNC40YDkDogaFAAAAA=="),
              "Привет, мир");
}

TEST(StringExtensions, TheCountDecidesTheLengthOfTheUnpackedText) {
    std::string packed = Unpacked(StringExtensions::CompressString("abc"));
    // The stream still holds three bytes. A count of 5 pads the result with two zero bytes, and a
    // count of 2 cuts it to "ab", so the count wins over the stream in both directions.
    packed[0] = 5;
    EXPECT_EQ(StringExtensions::DecompressString(core::utils::Base64Encode(packed)),
              std::string("abc\0\0", 5));
    packed[0] = 2;
    EXPECT_EQ(StringExtensions::DecompressString(core::utils::Base64Encode(packed)), "ab");
}

TEST(StringExtensions, DamagedPackedTextGivesNothing) {
    const std::string good = Unpacked(StringExtensions::CompressString("some packed text"));
    std::string negative = good;
    // Byte 3 is the most significant byte of the little-endian int32, so 0x80 sets its sign bit
    // and makes the count negative.
    negative[3] = '\x80';
    std::string corrupt = good;
    corrupt[4] = 'X'; // the gzip magic
    // Each row breaks a different stage of decoding. The cut-off row loses the eight-byte gzip
    // trailer and four bytes before it, so the compressed data itself is incomplete; the last row
    // keeps the count but has no stream after it.
    const struct {
        const char* name;
        std::string text;
    } Cases[] = {
        {"not Base64", "%%%"},
        {"shorter than the count", core::utils::Base64Encode("ab")},
        {"negative count", core::utils::Base64Encode(negative)},
        {"not gzip", core::utils::Base64Encode(corrupt)},
        {"cut off", core::utils::Base64Encode(good.substr(0, good.size() - 12))},
        {"count only", core::utils::Base64Encode(good.substr(0, 4))},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(StringExtensions::DecompressString(c.text), std::nullopt) << c.name;
}

// Right-to-left text stays in logical order: the labels run the bidirectional algorithm and shape it.
struct LogicalOrderFixture : ::testing::Test {
    // Created once for the suite and shared through a static pointer, so TearDownTestSuite has to
    // delete it.
    static void SetUpTestSuite() { fonts = new engine::FontLibrary(); }
    static void TearDownTestSuite() { delete fonts; }

    // The code points in the order they stand on screen, left to right (right-to-left runs read backwards).
    static std::u32string Visual(const engine::TextLayoutResult& layout, const engine::TextLine& line) {
        std::u32string out;
        for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            const auto& run = layout.runs[static_cast<std::size_t>(r)];
            // Run bounds are half-open code point positions in the parsed text, from which the
            // tags have already been removed.
            std::u32string piece = layout.text.text.substr(static_cast<std::size_t>(run.start),
                                                           static_cast<std::size_t>(run.end - run.start));
            // Runs are stored in logical order inside but listed by screen position, so reversing
            // the right-to-left ones is enough to get what the reader sees.
            if (run.RightToLeft()) std::reverse(piece.begin(), piece.end());
            out += piece;
        }
        return out;
    }
    engine::TextLayoutResult Layout(const std::string& text) {
        engine::TextLayout layout(*fonts);
        engine::TextRequest request;
        request.text = StringExtensions::FixArabicString(text);
        // Sets the base direction of the paragraph; with it the number that ends "العدد 42" is
        // displayed at the left edge.
        request.rightToLeft = true;
        return layout.Layout(request);
    }

    static engine::FontLibrary* fonts;
};
engine::FontLibrary* LogicalOrderFixture::fonts = nullptr;

TEST_F(LogicalOrderFixture, FixedTextIsLeftInLogicalOrder) {
    for (const char* text : {"", "العدد 42", "لديك {0} نجوم", "<color=#FF0000>نجمة</color> 3",
                             "سطر\n\nسطر آخر", "\n\nسطر", "(12) مرحبا"}) {
        EXPECT_EQ(StringExtensions::FixArabicString(text), text);
    }
}

TEST_F(LogicalOrderFixture, NumbersReadLeftToRightInsideRightToLeftText) {
    const auto layout = Layout("العدد 42");
    ASSERT_EQ(layout.lines.size(), 1u);
    // Reversed once by the label, the word reads right to left, and the number, reversed twice, as written.
    EXPECT_EQ(Visual(layout, layout.lines[0]), U"42 ددعلا");
}

TEST_F(LogicalOrderFixture, PlaceholdersAndTagsSurviveForFormattingAndMarkup) {
    const std::string placeholder = StringExtensions::FixArabicString("لديك {0} نجوم");
    EXPECT_NE(placeholder.find("{0}"), std::string::npos);

    const auto layout = Layout("<color=#FF0000>نجمة</color> 3");
    const std::u32string shown = layout.text.text;
    EXPECT_EQ(shown, U"نجمة 3") << "the tags were read as tags";
    // With the tags gone the word fills positions 0 to 3, the space is 4 and the digit is 5, just
    // outside the coloured span.
    EXPECT_TRUE(layout.text.styles[layout.text.styleOf[0]].colorTagged);
    EXPECT_FALSE(layout.text.styles[layout.text.styleOf[5]].colorTagged);
}

TEST_F(LogicalOrderFixture, LinesKeepTheirOrderAndBlankLinesStay) {
    const auto layout = Layout("سطر\n\nسطر آخر");
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(Visual(layout, layout.lines[0]), U"رطس");
    // An empty range marks the blank line: it keeps its place between the two lines of text but
    // covers no characters.
    EXPECT_EQ(layout.lines[1].start, layout.lines[1].end);
    EXPECT_EQ(Visual(layout, layout.lines[2]), U"رخآ رطس");
}

} // namespace
