/*
 * Checks how a FontLibrary maps asset names to faces, picks a face able to draw a string, finds
 * font files and opens them by size. Tests build their own libraries and set the options first,
 * since the constructor takes them. PrimaryFace gives the starting face, PickFace moves along the
 * fallback chain when that face lacks glyphs, and Get turns a face and a size into an open font.
 * The results depend on the fonts installed on the machine.
 */
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

// Compares the tail alone, as the folder in front depends on the font root. The expected names
// start with a slash, so a longer file name with the same ending does not match.
bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.ends_with(end);
}

TEST(FontLibrary, AssetNamesMapToTheirFontsAndUnknownOnesToTheDefault) {
    // Starts before the library exists, so messages from its construction are caught as well as
    // those from lookups.
    testsupport::LogCapture log;
    FontLibraryOptions options = FontLibraryOptions::Defaults();
    options.assets.emplace("Fonts/Logo", FontFile{"truetype/dejavu/DejaVuSans-Bold.ttf"});
    options.assets.emplace("Fonts/Missing", FontFile{"truetype/none/Nothing.ttf"});
    FontLibrary fonts(options);
    EXPECT_TRUE(EndsWith(fonts.File(fonts.PrimaryFace("Fonts/Main")).path, "/Andika-Regular.ttf"));
    EXPECT_TRUE(EndsWith(fonts.File(fonts.PrimaryFace("Fonts/Title")).path, "/Comfortaa-Bold.ttf"));
    EXPECT_TRUE(EndsWith(fonts.File(fonts.PrimaryFace("Fonts/Logo")).path, "/DejaVuSans-Bold.ttf"));
    EXPECT_EQ(fonts.PrimaryFace("Fonts/Missing"), fonts.PrimaryFace("Fonts/Main"));
    EXPECT_TRUE(log.Contains("font not found: truetype/none/Nothing.ttf"));

    EXPECT_EQ(fonts.PrimaryFace("Fonts/Unknown"), fonts.PrimaryFace("Fonts/Main"));
    // A repeated lookup of the same unknown name must add no second log line: the count below
    // stays 1.
    fonts.PrimaryFace("Fonts/Unknown");
    EXPECT_EQ(
        std::count_if(log.Lines().begin(), log.Lines().end(),
                      [](const std::string& l) { return l.find("Fonts/Unknown") != std::string::npos; }),
        1);
}

TEST(FontLibrary, ChainCoversTheAppLanguages) {
    FontLibrary fonts;
    const FontLibrary::FaceId main = fonts.PrimaryFace("Fonts/Main");
    const struct {
        const char* language;
        std::u32string sample;
    } Cases[] = {
        {"English", U"Hello"},      {"Russian", U"Привет"}, {"Arabic", U"مرحبا"},
        {"Persian", U"پنجره گربه"}, {"Hebrew", U"שלום"},    {"Hindi", U"नमस्ते"},
        {"Thai", U"สวัสดี"},          {"Chinese", U"你好"},   {"Japanese", U"こんにちは"},
        {"Korean", U"안녕하세요"},
    };
    for (const auto& c : Cases) {
        const FontLibrary::FaceId face = fonts.PickFace(main, c.sample);
        // A failure ends the test here, before NoFace could reach HasGlyph below.
        ASSERT_NE(face, FontLibrary::NoFace) << c.language;
        for (char32_t ch : c.sample)
            EXPECT_TRUE(fonts.HasGlyph(face, ch)) << c.language;
    }
    // The primary wins whenever it has every glyph; otherwise the first face of the chain that has them.
    EXPECT_EQ(fonts.PickFace(main, U"Hello"), main);
    // The reading face draws Latin, Cyrillic and Vietnamese itself, so a word never mixes two faces.
    EXPECT_EQ(fonts.PickFace(main, U"Привет"), main);
    EXPECT_EQ(fonts.PickFace(main, U"Tiếng Việt đẹp"), main);
    const FontLibrary::FaceId title = fonts.PrimaryFace("Fonts/Title");
    EXPECT_EQ(fonts.PickFace(title, U"Продолжить"), title);
    EXPECT_EQ(fonts.PickFace(title, U"Tiếp tục"), title);
    EXPECT_NE(fonts.PickFace(title, U"مرحبا"), title);
    EXPECT_NE(fonts.PickFace(title, U"مرحبا"), FontLibrary::NoFace);
    const FontLibrary::FaceId hindi = fonts.PickFace(main, U"नमस्ते");
    // Faces ahead of the chosen one must lack a letter of the sample, which shows that the choice
    // follows chain order.
    for (FontLibrary::FaceId face : fonts.FallbackChain()) {
        if (face == hindi) break;
        EXPECT_FALSE(fonts.HasGlyph(face, U'न')) << fonts.File(face).path;
    }
}

TEST(FontLibrary, FindsFontsThroughFontconfigWhenPathsAreMissing) {
    FontLibraryOptions options = FontLibraryOptions::Defaults();
    // With no real root left, Fontconfig is the one way to find a file.
    options.fontRoots = {"/nonexistent-font-root"};
    options.useFontconfig = true;
    FontLibrary found(options);
    ASSERT_FALSE(found.FallbackChain().empty());
    EXPECT_NE(found.PickFace(found.PrimaryFace("Fonts/Main"), U"Hello"), FontLibrary::NoFace);

    // Capturing from here keeps out messages of the first library, so the match below comes from
    // the second one.
    testsupport::LogCapture log;
    options.useFontconfig = false;
    FontLibrary none(options);
    EXPECT_TRUE(none.FallbackChain().empty());
    EXPECT_EQ(none.PrimaryFace("Fonts/Main"), FontLibrary::NoFace);
    EXPECT_TRUE(log.Contains("no usable font"));
    // Labels still answer, with nothing to show.
    TextRenderer renderer(none);
    TextRequest request;
    request.text = "Hello";
    EXPECT_EQ(renderer.Measure(request).first, 0);
}

TEST(FontLibrary, OpensEachSizeOnce) {
    FontLibraryOptions options = FontLibraryOptions::Defaults();
    options.maxOpenFonts = 2;
    FontLibrary fonts(options);
    const FontLibrary::FaceId main = fonts.PrimaryFace("Fonts/Main");
    TTF_Font* small = fonts.Get(main, 12);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(fonts.Get(main, 12), small);
    TTF_Font* large = fonts.Get(main, 40);
    // Asking for 12 again leaves 40 as the least recently used. With a limit of 2, opening 60 then
    // closes 40, so the pointer in large must not be used after this line.
    EXPECT_GT(TTF_FontHeight(large), TTF_FontHeight(fonts.Get(main, 12)));
    // Beyond the bound the least recently used closes; what is handed out afterwards is open (ASan).
    EXPECT_GT(TTF_FontHeight(fonts.Get(main, 60)), TTF_FontHeight(fonts.Get(main, 12)));
    EXPECT_EQ(fonts.Get(main, 4000), fonts.Get(main, 1024)); // sizes are clamped
}

} // namespace
