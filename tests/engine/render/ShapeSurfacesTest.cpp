#include "engine/render/ShapeSurfaces.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

engine::Color At(const Surface& s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

} // namespace

TEST(ShapeSurfaces, HexagonStandsOnAVertexWithFlatSidesAndAnOpaqueBorder) {
    const engine::Color fill{1, 0, 0, 1}, border{0, 0, 1, 1};
    Surface hex(engine::MakeRoundedHexagon(200, 0, fill, border, 10));
    ASSERT_TRUE(hex);
    EXPECT_EQ(hex->h, 200);
    EXPECT_EQ(hex->w, 174); // sqrt(3)/2 of the height, rounded up
    // The middle is the fill; just inside the flat left side and the top vertex, the border.
    EXPECT_EQ(At(hex, 87, 100).r, 1.0f);
    EXPECT_EQ(At(hex, 87, 100).a, 1.0f);
    EXPECT_EQ(At(hex, 3, 100).b, 1.0f);
    EXPECT_EQ(At(hex, 3, 100).a, 1.0f);
    EXPECT_EQ(At(hex, 87, 4).a, 1.0f);
    // The corners of the square beside the slanted sides are empty; so is the point of a vertex rounded off.
    EXPECT_EQ(At(hex, 2, 2).a, 0.0f);
    EXPECT_EQ(At(hex, 171, 197).a, 0.0f);
    EXPECT_EQ(At(hex, 10, 15).a, 0.0f);
    Surface round(engine::MakeRoundedHexagon(200, 20, fill));
    EXPECT_EQ(At(round, 87, 1).a, 0.0f);
    EXPECT_EQ(At(round, 87, 100).a, 1.0f);
}

TEST(ShapeSurfaces, HexagonOfAnUnusableSizeIsTheSmallestOne) {
    for (int size : {0, -5, 1}) {
        Surface hex(engine::MakeRoundedHexagon(size, 100, {1, 1, 1, 1}));
        ASSERT_TRUE(hex);
        EXPECT_EQ(hex->h, 2);
        EXPECT_EQ(hex->w, 2);
    }
}

// Every pixel of a row is written, mirrored left to right, and opaque fill runs unbroken through the middle:
// shapes thin and wide, bordered or not, squared or round to a disc, of one colour or clear.
TEST(ShapeSurfaces, RowsAreWholeMirroredAndFilledThroughTheMiddle) {
    const engine::Color fill{0.2f, 0.6f, 1, 1}, border{1, 0.5f, 0, 1};
    struct Case {
        const char* name;
        int w, h;
        float radius, borderWidth;
        bool hexagon;
    } cases[] = {{"panel", 300, 120, 24, 6, false},  {"squared", 40, 30, 0, 0, false},
                 {"disc", 64, 64, 32, 3, false},     {"one row", 50, 1, 4, 0, false},
                 {"one column", 1, 50, 4, 2, false}, {"hexagon", 90, 0, 8, 5, true}};
    for (const Case& c : cases) {
        Surface s(c.hexagon ? engine::MakeRoundedHexagon(c.w, c.radius, fill, border, c.borderWidth)
                            : engine::MakeRoundedRect(c.w, c.h, c.radius, fill, border, c.borderWidth));
        ASSERT_TRUE(s) << c.name;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w / 2; ++x) {
                const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
                ASSERT_EQ(std::memcmp(row + x * 4, row + (s->w - 1 - x) * 4, 4), 0)
                    << c.name << " at (" << x << ", " << y << ")";
                ASSERT_LE(row[x * 4 + 3], row[(x + 1) * 4 + 3]) << c.name << " at (" << x << ", " << y << ")";
            }
        if (s->w >= 8 && s->h >= 8) {
            const engine::Color middle = At(s, s->w / 2, s->h / 2);
            EXPECT_NEAR(middle.r, fill.r, 0.01f) << c.name;
            EXPECT_NEAR(middle.b, fill.b, 0.01f) << c.name;
            EXPECT_EQ(middle.a, 1.0f) << c.name;
        }
    }
    Surface clear(engine::MakeRoundedRect(20, 20, 5, engine::Color::Clear()));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(At(clear, x, y).a, 0.0f);
}
