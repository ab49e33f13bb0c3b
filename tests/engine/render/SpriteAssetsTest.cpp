/*
 * Draws sprites from pictures and atlas documents written by the tests and reads pixels back, to
 * pin down how sprites load, scale, fall back and come back after a release. A typical test writes
 * an image and its JSON, asks the sprite library for a sprite, hands it to a renderer, draws, and
 * probes both sides of an expected edge. The files and the asset platform must be in place before
 * the request, because the platform decides which atlas folder and pixel density answer it. World
 * units map to the screen at 100 pixels each, with the origin at pixel (100, 50).
 */
#include "RenderFixture.h"
#include "engine/render/SlicedSpriteRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureCache.h"
#include "support/LogCapture.h"

#include <algorithm>

using namespace engine;
using namespace rendertest;

namespace {

// Corners red, edges green, centre blue.
SDL_Color Framed(int x, int y, int size, int border) {
    // With size 30 and border 10, the pixel (5, 15) is on an edge in x only and comes out green,
    // (5, 25) is on both and comes out red, and (15, 15) is on neither and comes out blue.
    const bool edgeX = x < border || x >= size - border, edgeY = y < border || y >= size - border;
    if (edgeX && edgeY) return Red;
    if (edgeX || edgeY) return Green;
    return Blue;
}

// One atlas density to run the nine-slice test at. The platform string is both the folder name
// under Atlases and the value given to SetAssetPlatform, so the two cannot drift apart.
struct SliceCase {
    const char* platform;
    int scale; // the atlas holds scale times the pixels for the same world size
    // Found by GoogleTest through argument-dependent lookup, so a failure shows the platform
    // instead of the struct's raw bytes.
    friend void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.platform; }
};
class NineSlice : public RenderFixture, public ::testing::WithParamInterface<SliceCase> {};

} // namespace

// Runs the same probes at both densities. The 2x atlas has 20-pixel borders, but at 200 pixels per
// unit they must still cover 10 screen pixels, as the 10-pixel borders of the 1x atlas do.
TEST_P(NineSlice, CornersKeepTheirPixelSizeWhenStretched) {
    const int s = GetParam().scale;
    // Gives a 30-pixel picture with 10-pixel borders at 1x, and a 60-pixel one with 20-pixel
    // borders at 2x.
    const int size = 30 * s, border = 10 * s;
    WritePng(std::string("Atlases/") + GetParam().platform + "/ui.png", size, size,
             [&](int x, int y) { return Framed(x, y, size, border); });
    // The sizes are spliced into the JSON as text, so the document describes exactly the picture
    // just written at this scale.
    const std::string b = std::to_string(border), n = std::to_string(size);
    WriteText(std::string("Atlases/") + GetParam().platform + "/Ui.json",
              R"({"image": "ui.png", "sprites": {"panel": {"x": 0, "y": 0, "w": )" + n + R"(, "h": )" + n +
                  R"(, "borderLeft": )" + b + R"(, "borderRight": )" + b + R"(, "borderTop": )" + b +
                  R"(, "borderBottom": )" + b + "}}}");
    system->SetAssetPlatform(GetParam().platform);
    MakeCamera();
    auto& panel = world.CreateObject("panel").AddComponent<SlicedSpriteRenderer>();
    panel.SetSprite(system->Sprites().GetSprite("Ui", "panel"));
    panel.SetDimensions({120, 60}); // pixels at 100 per unit: x 40..160, y 20..80 on screen
    // Dimensions are given in pixels at 100 per unit whatever the atlas density, so 120 gives 1.2
    // units on both platforms.
    EXPECT_FLOAT_EQ(panel.Size().x, 1.2f);
    Draw();
    struct Probe {
        int x, y;
        SDL_Color expected;
    };
    // The corners should cover x 40..50 and 150..160, y 20..30 and 70..80. The points at x 47 and
    // 53 straddle the inner side of the top left corner: borders drawn at 20 pixels would turn
    // (53, 23) red, and borders at 5 would turn (47, 27) blue. The points at x 152 and 147 do the
    // same at the bottom right, and (38, 50) lies just outside the panel.
    for (const Probe& p : {Probe{43, 23, Red}, Probe{47, 27, Red}, Probe{53, 23, Green}, Probe{43, 33, Green},
                           Probe{100, 50, Blue}, Probe{156, 76, Red}, Probe{152, 76, Red}, Probe{147, 76, Green},
                           Probe{100, 77, Green}, Probe{38, 50, Black}})
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.expected, 8)) << p.x << "," << p.y << " " << Show(Pixel(p.x, p.y));
}

// The generator names the runs At1x and At2x. GoogleTest accepts only letters, digits and
// underscores in these names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Render, NineSlice, ::testing::Values(SliceCase{"1x", 1}, SliceCase{"2x", 2}),
                         [](const auto& info) { return std::string("At") + info.param.platform; });

// The side borders ask for 10 + 10 pixels in a panel 10 wide, so they have to shrink to 5 each and
// meet in the middle instead of overlapping or spilling outside.
TEST_F(RenderFixture, SlicedSpriteSmallerThanItsBordersShrinksThem) {
    WritePng("frame.png", 30, 30, [](int x, int y) { return Framed(x, y, 30, 10); });
    // The image path is taken relative to the document's own folder, so two steps up from
    // Atlases/1x lead to the picture beside Atlases. The sprite gives no rectangle and so covers
    // the whole picture.
    WriteText("Atlases/1x/Ui.json", R"({"image": "../../frame.png", "sprites": {"panel":
        {"borderLeft": 10, "borderRight": 10, "borderTop": 10, "borderBottom": 10}}})");
    MakeCamera();
    auto& panel = world.CreateObject("panel").AddComponent<SlicedSpriteRenderer>();
    panel.SetSprite(system->Sprites().GetSprite("Ui", "panel"));
    panel.SetDimensions({10, 40}); // narrower than both side borders: 95..105
    Draw();
    // Column 97 is inside the shrunken left border (95..100). Row 50 is far from the top and
    // bottom borders, so the side edge's green shows there.
    EXPECT_TRUE(Near(Pixel(97, 50), Green, 8)) << Show(Pixel(97, 50));
    EXPECT_TRUE(Near(Pixel(93, 50), Black));
    // The panel spans y 30..70, so row 32 is in the top border whether that keeps its 10 pixels or
    // shrinks to 5 along with the sides.
    EXPECT_TRUE(Near(Pixel(97, 32), Red, 8)) << Show(Pixel(97, 32));
}

namespace {
// One grayscale blend: a solid picture colour, the factor set on the renderer, and the colour
// expected on screen. The name also becomes the test's name, so it must be unique and
// alphanumeric.
struct GrayCase {
    const char* name;
    SDL_Color picture;
    float factor;
    SDL_Color expected;
    friend void PrintTo(const GrayCase& c, std::ostream* os) { *os << c.name; }
};
class Grayscale : public RenderFixture, public ::testing::WithParamInterface<GrayCase> {};
} // namespace

// Each channel moves from its own value towards the colour's luma by the factor, while alpha stays
// at 255. The tolerance of 4 leaves room for rounding in the conversion and in drawing.
TEST_P(Grayscale, FactorBlendsTowardsLuma) {
    const GrayCase& c = GetParam();
    MakeCamera();
    MakeSprite(Solid("picture", 40, 40, c.picture), {0, 0, 0}).SetGrayscaleFactor(c.factor);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), c.expected, 4)) << Show(Pixel(100, 50));
}

// The weights are 0.299, 0.587 and 0.114, so full red gives 255 * 0.299 = 76, green 150 and blue
// 29. At one half, red goes to (255 + 76) / 2 = 166 and the other channels to 76 / 2 = 38. A
// factor of 3 must act as 1; unclamped, it would push blue far below zero.
INSTANTIATE_TEST_SUITE_P(Render, Grayscale,
                         ::testing::Values(GrayCase{"RedAtZero", Red, 0, Red},
                                           GrayCase{"RedAtOne", Red, 1, {76, 76, 76, 255}},
                                           GrayCase{"GreenAtOne", Green, 1, {150, 150, 150, 255}},
                                           GrayCase{"RedAtHalf", Red, 0.5f, {166, 38, 38, 255}},
                                           GrayCase{"ClampedAboveOne", Blue, 3, {29, 29, 29, 255}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing picture gives a usable placeholder, never null, so callers can draw it without a
// check. Asking twice and drawing twice must still leave a single log line for the path.
TEST_F(RenderFixture, MissingPictureDrawsACheckerAndLogsOncePerPath) {
    testsupport::LogCapture log;
    MakeCamera();
    SpritePtr missing = system->Sprites().GetImage("Sprites/Items/none");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->missing);
    EXPECT_EQ(missing->name, "Sprites/Items/none") << "the label a text placeholder will show";
    // The placeholder is kept under its path, so a second request returns the same object instead
    // of searching and logging again.
    EXPECT_EQ(system->Sprites().GetImage("Sprites/Items/none"), missing);
    MakeSprite(missing, {0, 0, 0});
    MakeSprite(system->Sprites().GetSprite("NoAtlas", "apple"), {0, 0, 1}, "behind");
    Draw();
    Draw();
    // 100 x 100 pixels at the centre, 8 x 8 cells of 12.5 pixels.
    EXPECT_TRUE(Near(Pixel(56, 6), {255, 0, 255, 255})) << Show(Pixel(56, 6));
    // The first cell of the top row spans x 50..62.5 and the second 62.5..75, so the probes at 56
    // and 68 fall near the middle of neighbouring cells. Column 40 lies left of the picture.
    EXPECT_TRUE(Near(Pixel(68, 6), {40, 40, 40, 255})) << Show(Pixel(68, 6));
    EXPECT_TRUE(Near(Pixel(40, 50), Black));
    const auto count = std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& l) {
        return l.find("missing picture 'Sprites/Items/none'") != std::string::npos;
    });
    // The closing quote in the search text keeps longer paths that start the same way from being
    // counted.
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(log.Contains("missing atlas 'NoAtlas'"));
}

// The 2x picture has twice the pixels and twice the pixels per unit, so the apple measures 40 /
// 100 = 80 / 200 = 0.4 units on either platform and layouts need no change.
TEST_F(RenderFixture, AtlasSpritesHaveTheSameWorldSizeOnBothPlatforms) {
    WritePng("Atlases/1x/menu.png", 64, 40, [](int x, int) { return x < 40 ? Red : Green; });
    WritePng("Atlases/2x/menu.png", 128, 80, [](int x, int) { return x < 80 ? Red : Green; });
    const char* doc1 = R"({"image": "menu.png", "sprites": {"apple": {"x": 0, "y": 0, "w": 40, "h": 40},
                                                            "leaf": {"x": 40, "y": 0, "w": 24, "h": 24, "pivotX": 0, "pivotY": 1}},
                          "clips": {"Grow": {"fps": 10, "frames": ["apple", "leaf", "nope"]}}})";
    const char* doc2 = R"({"image": "menu.png", "sprites": {"apple": {"x": 0, "y": 0, "w": 80, "h": 80}}})";
    WriteText("Atlases/1x/Menu.json", doc1);
    WriteText("Atlases/2x/Menu.json", doc2);
    SpritePtr at1 = system->Sprites().GetSprite("Menu", "apple");
    // Only later requests are affected: at1 was fetched before the switch and keeps its 1x
    // rectangle and density.
    system->SetAssetPlatform("2x");
    SpritePtr at2 = system->Sprites().GetSprite("Menu", "apple");
    EXPECT_FALSE(at1->missing);
    EXPECT_FALSE(at2->missing);
    EXPECT_FLOAT_EQ(at1->pixelsPerUnit, 100);
    EXPECT_FLOAT_EQ(at2->pixelsPerUnit, 200);
    EXPECT_FLOAT_EQ(at1->WorldSize().x, at2->WorldSize().x);

    MakeCamera();
    MakeSprite(at2, {0, 0, 0});
    Draw();
    // The apple is 0.4 units wide, so it covers x 80..120. Drawn at one screen pixel per texel it
    // would reach from 60 to 140 and colour column 77 too.
    EXPECT_TRUE(Near(Pixel(82, 50), Red, 8)) << Show(Pixel(82, 50));
    EXPECT_TRUE(Near(Pixel(77, 50), Black, 8));

    // The pivot is normalised from the bottom left: (0, 1) hangs the leaf below and right of its point.
    system->SetAssetPlatform("1x");
    // Back on 1x, because the 2x document has neither the leaf nor the clip.
    SpritePtr leaf = system->Sprites().GetSprite("Menu", "leaf");
    auto& r = MakeSprite(leaf, {-0.5f, 0, -1});
    const Rect bounds = r.Bounds();
    EXPECT_FLOAT_EQ(bounds.x, -0.5f);
    // World y points up and a Rect's y is its lower side: the 24-pixel leaf hangs from y 0 down to
    // -24 / 100 = -0.24.
    EXPECT_FLOAT_EQ(bounds.y, -0.24f);

    SpriteAnimationClipPtr clip = system->Sprites().GetClip("Menu", "Grow");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames.size(), 2u) << "the missing frame is left out";
}

// The fallback sprite keeps the 1x density of 100 even though the platform is 2x; at 200 it would
// draw at half its size.
TEST_F(RenderFixture, MissingTwoXAtlasFallsBackToOneX) {
    testsupport::LogCapture log;
    WritePng("Atlases/1x/menu.png", 40, 40, [](int, int) { return Red; });
    WriteText("Atlases/1x/Menu.json", R"({"image": "menu.png", "sprites": {"apple": {}}})");
    system->SetAssetPlatform("2x");
    SpritePtr apple = system->Sprites().GetSprite("Menu", "apple");
    EXPECT_FALSE(apple->missing);
    EXPECT_FLOAT_EQ(apple->pixelsPerUnit, 100);
    EXPECT_TRUE(log.Contains("no 2x atlas 'Menu'"));
    // An unknown platform is refused and the current one stays in force.
    system->SetAssetPlatform("3x");
    EXPECT_EQ(system->AssetPlatform(), "2x");
}

// SetSpriteName looks the name up in the collection the current sprite came from. On failure it
// returns false and leaves the sprite as it was, so a caller may try a name without saving the old
// one.
TEST_F(RenderFixture, SetSpriteNameLooksInTheSpritesOwnCollection) {
    WritePng("Atlases/1x/a.png", 10, 10, [](int, int) { return Red; });
    WritePng("Atlases/1x/b.png", 10, 10, [](int, int) { return Green; });
    // A collection of loose pictures: each sprite names its own image.
    WriteText("Atlases/1x/Items.json", R"({"sprites": {"a": {"image": "a.png"}, "b": {"image": "b.png"}}})");
    auto& r = MakeSprite(system->Sprites().GetSprite("Items", "a"), {0, 0, 0});
    EXPECT_TRUE(r.SetSpriteName("b"));
    EXPECT_EQ(r.GetSprite()->name, "b");
    EXPECT_FALSE(r.SetSpriteName("zzz"));
    EXPECT_EQ(r.GetSprite()->name, "b") << "an unknown name keeps the sprite";
    r.SetSprite(system->Sprites().GetImage("loose"));
    EXPECT_FALSE(r.SetSpriteName("a")) << "a loose picture has no collection";
}

// Pictures are asked for without an extension, and the library finds the .svg or .jpg by itself. A
// vector picture has its raster size chosen by SetSvgPixels, while a JPEG keeps its own.
TEST_F(RenderFixture, SvgAndJpegPicturesLoad) {
    WriteText("Sprites/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="36" height="18" viewBox="0 0 36 18">
        <rect width="36" height="18" fill="#ff0000"/></svg>)");
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        // SDL_image does not create missing folders, so the folder has to exist before the save.
        std::filesystem::create_directories(dir / "Sprites");
        ASSERT_EQ(IMG_SaveJPG(s, (dir / "Sprites/grass.jpg").string().c_str(), 95), 0) << SDL_GetError();
        SDL_FreeSurface(s);
    }
    system->Sprites().SetSvgPixels(72);
    SpritePtr flag = system->Sprites().GetImage("Sprites/flag");
    ASSERT_FALSE(flag->missing);
    // SetSvgPixels sets the longer side: 36 x 18 scaled by two fills 72 and gives 36 for the
    // height.
    EXPECT_EQ(flag->rect.w, 72);
    EXPECT_EQ(flag->rect.h, 36) << "the aspect ratio is kept";
    SpritePtr grass = system->Sprites().GetImage("Sprites/grass");
    ASSERT_FALSE(grass->missing);
    EXPECT_EQ(grass->rect.w, 32);

    MakeCamera();
    MakeSprite(flag, {-0.5f, 0, 0});
    MakeSprite(grass, {0.5f, 0, 0});
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 50), Red, 4)) << Show(Pixel(50, 50));
    // JPEG is lossy, hence the wider tolerance than for the flag.
    EXPECT_TRUE(Near(Pixel(150, 50), Green, 12)) << Show(Pixel(150, 50));

    system->Sprites().Clear();
    system->SetAssetPlatform("2x");
    // Fetched anew after Clear, the flag gets 72 * 2 = 144 pixels, and the doubled density keeps
    // its world size. The earlier sprite is still held here, so the two can be compared.
    SpritePtr sharp = system->Sprites().GetImage("Sprites/flag");
    EXPECT_EQ(sharp->rect.w, 144) << "rasterised at twice the pixels on 2x";
    EXPECT_FLOAT_EQ(sharp->WorldSize().x, flag->WorldSize().x);
}

// Clearing or releasing drops the textures but not the sprites that refer to them. The next draw
// makes what it needs again, here the grey copy.
TEST_F(RenderFixture, ReleasedTexturesLoadAgainOnTheNextDraw) {
    MakeCamera();
    SpritePtr red = Solid("red", 40, 40, Red);
    MakeSprite(red, {0, 0, 0}).SetGrayscaleFactor(1);
    Draw();
    EXPECT_EQ(system->Textures().TextureCount(), 1u) << "only the grey copy was needed";
    system->Textures().Clear();
    EXPECT_EQ(system->Textures().TextureCount(), 0u);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), {76, 76, 76, 255}, 4));
    // Releasing by the picture's path also drops the grey copy, which is the one texture alive at
    // this point.
    system->Textures().Release(red->texture->path);
    EXPECT_EQ(system->Textures().TextureCount(), 0u);
}

// The library raises AtlasRequested when it first needs an atlas, and a subscriber may answer
// through the callback while the event is running. An answer that comes later is dropped, because
// the request has already been settled from the library's own folder or with a placeholder.
TEST_F(RenderFixture, AtlasRequestsAreAnsweredWhileTheyAreRaised) {
    testsupport::LogCapture log;
    WritePng("Elsewhere/big.png", 80, 80, [](int, int) { return Red; });
    WriteText("Elsewhere/Big.json", R"({"image": "big.png", "sprites": {"apple": {}}})");
    WritePng("Atlases/2x/menu.png", 80, 80, [](int, int) { return Green; });
    WriteText("Atlases/2x/Menu.json", R"({"image": "menu.png", "sprites": {"apple": {}}})");
    system->SetAssetPlatform("2x");
    auto& sprites = system->Sprites();
    std::vector<std::string> asked;
    SpriteLibrary::AtlasAnswer kept;
    auto token = sprites.AtlasRequested.Subscribe([&](std::string_view name, const SpriteLibrary::AtlasAnswer& answer) {
        asked.emplace_back(name);
        if (name == "Menu") answer(sprites.LoadAtlasDocument(name, "Elsewhere/Big", "2x"));
        // Copied out and called only after the request is over, to play the part of a late answer.
        if (name == "Late") kept = answer;
    });

    // The answer wins over the library's own folder, at the density it was loaded with.
    SpritePtr apple = sprites.GetSprite("Menu", "apple");
    ASSERT_FALSE(apple->missing);
    EXPECT_FLOAT_EQ(apple->pixelsPerUnit, 200);
    // The sprite has no rectangle, so it takes the whole 80-pixel picture: 80 / 200 = 0.4 units.
    EXPECT_FLOAT_EQ(apple->WorldSize().x, 0.4f);
    sprites.GetSprite("Menu", "apple");
    EXPECT_EQ(asked, std::vector<std::string>{"Menu"}) << "asked once per atlas and platform";

    // Unanswered: the own folder, then the labelled placeholder.
    SpritePtr late = sprites.GetSprite("Late", "apple");
    EXPECT_TRUE(late->missing);
    EXPECT_EQ(late->name, "Late/apple");
    EXPECT_TRUE(log.Contains("missing atlas 'Late'"));
    ASSERT_TRUE(kept);
    kept(sprites.LoadAtlasDocument("Late", "Elsewhere/Big", "2x"));
    EXPECT_TRUE(log.Contains("atlas 'Late' answered after its request; dropped"));
    // The late answer must not change what the atlas was settled as, so the sprite is still a
    // placeholder.
    EXPECT_TRUE(sprites.GetSprite("Late", "apple")->missing);

    // A document that is not there, or an unknown density, gives nothing.
    EXPECT_EQ(sprites.LoadAtlasDocument("Gone", "Elsewhere/Gone", "1x"), nullptr);
    EXPECT_TRUE(log.Contains("no document 'Elsewhere/Gone.json'"));
    // The document itself exists; the density alone makes this fail.
    EXPECT_EQ(sprites.LoadAtlasDocument("Big", "Elsewhere/Big", "3x"), nullptr);

    // Another platform asks again.
    system->SetAssetPlatform("1x");
    sprites.GetSprite("Menu", "apple");
    // Menu and Late on 2x, then Menu again on 1x. Loading documents directly and asking for Late a
    // second time raised no request.
    EXPECT_EQ(asked.size(), 3u);
}

// The entry must hold on to the encoded bytes, as its key names no file that could be read again.
TEST_F(RenderFixture, PicturesHeldInMemoryDrawAndDecodeAgainAfterARelease) {
    WritePng("held.png", 40, 40, [](int, int) { return Red; });
    std::ifstream in(dir / "held.png", std::ios::binary);
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                   std::istreambuf_iterator<char>());
    // With the file gone, the bytes in memory are the one source left for the picture.
    std::filesystem::remove(dir / "held.png");
    testsupport::LogCapture log;
    auto& textures = system->Textures();
    auto entry = textures.GetFromMemory("bundle:held.png", bytes);
    ASSERT_FALSE(entry->failed);
    EXPECT_EQ(entry->width, 40);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = entry;
    sprite->rect = {0, 0, 40, 40};
    sprite->pixelsPerUnit = 100;
    MakeCamera();
    MakeSprite(sprite, {0, 0, 0});
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Red, 8));
    // Drops the texture under the key it was registered with; the sprite still refers to the
    // entry, so the next draw has to decode again.
    textures.Release("bundle:held.png");
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Red, 8)) << "decoded again from the bytes";

    // Three bytes of value 7 form no picture. Bad bytes and a null pointer both give an entry
    // marked failed, not a null entry.
    EXPECT_TRUE(textures.GetFromMemory("bundle:junk.png", std::make_shared<const std::vector<std::uint8_t>>(3, 7))->failed);
    EXPECT_TRUE(textures.GetFromMemory("bundle:none.png", nullptr)->failed);
    EXPECT_TRUE(log.Contains("picture 'bundle:junk.png' could not be read from memory"));
}
