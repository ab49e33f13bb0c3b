#include "engine/render/ShapeSurfaces.h"

#include <gtest/gtest.h>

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
