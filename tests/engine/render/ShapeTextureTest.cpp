#include "RenderFixture.h"

#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"

namespace {

using namespace rendertest;

class ShapeTextures : public RenderFixture {
protected:
    engine::TextureRenderer& Shown(engine::Vec3 at, void (*set)(engine::TextureRenderer&)) {
        engine::GameObject& o = world.CreateObject("shape");
        o.GetTransform().SetPosition(at);
        auto& r = o.AddComponent<engine::TextureRenderer>();
        set(r);
        return r;
    }
    std::vector<SDL_Color> Row(int y) {
        std::vector<SDL_Color> row;
        for (int x = 0; x < Width; ++x)
            row.push_back(Pixel(x, y));
        return row;
    }
    // The first `count` pixels of two rows.
    static bool Same(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b,
                     std::size_t count = Width) {
        for (std::size_t i = 0; i < count; ++i)
            if (!Near(a[i], b[i], 0)) return false;
        return true;
    }
};

constexpr engine::Color Fill{0.9f, 0.4f, 0.1f, 1}, Edge{0.1f, 0.2f, 0.8f, 1};

// A shape drawn from the cache looks as the same shape shown from its own surface, and equal shapes share
// one texture, made only when first drawn.
TEST_F(ShapeTextures, EqualShapesShareOneTextureThatLooksAsTheSurfaceDid) {
    MakeCamera();
    Shown({0, 0, 0}, [](engine::TextureRenderer& r) {
        r.SetSurface(engine::MakeRoundedRect(60, 40, 12, Fill, Edge, 4));
    });
    Draw();
    const std::vector<SDL_Color> fromSurface = Row(50), edgeFromSurface = Row(33);
    world.Shutdown();
    EXPECT_EQ(system->Textures().ShapeTextures(), 0u);

    MakeCamera();
    const engine::Shape shape{engine::Shape::Kind::RoundedRect, 60, 40, 12, Fill, Edge, 4};
    static engine::Shape shared;
    shared = shape;
    auto& first = Shown({0, 0, 0}, [](engine::TextureRenderer& r) { r.SetShape(shared); });
    Shown({0.8f, 0, 0}, [](engine::TextureRenderer& r) { r.SetShape(shared); }); // right of the first
    EXPECT_EQ(first.PixelSize().x, 60);
    EXPECT_EQ(first.PixelSize().y, 40);
    EXPECT_EQ(system->Textures().ShapeTextures(), 0u) << "made before anything was drawn";
    Draw();
    EXPECT_EQ(system->Textures().ShapeTextures(), 1u);
    EXPECT_TRUE(Same(Row(50), fromSurface, 140));
    EXPECT_TRUE(Same(Row(33), edgeFromSurface, 140));
    EXPECT_FALSE(Same(Row(50), fromSurface)) << "the second shape was not drawn";
}

// Over the budget the least recently drawn shapes go between frames; one asked for again is made again and
// draws as before.
TEST_F(ShapeTextures, ShapesBeyondTheBudgetAreFreedAndMadeAgainWhenDrawn) {
    MakeCamera();
    auto& shown = Shown({0, 0, 0}, [](engine::TextureRenderer& r) {
        r.SetShape({engine::Shape::Kind::RoundedRect, 50, 50, 10, Fill});
    });
    Draw();
    const std::vector<SDL_Color> before = Row(50);
    system->Textures().SetShapeBudget(50 * 50 * 4); // room for one
    for (float red : {0.2f, 0.4f, 0.6f}) {
        shown.SetShape({engine::Shape::Kind::RoundedRect, 50, 50, 10, {red, 0.5f, 0.5f, 1}});
        Draw();
        EXPECT_EQ(system->Textures().ShapeTextures(), 2u) << "the one drawn last frame and this one";
    }
    shown.SetShape({engine::Shape::Kind::RoundedRect, 50, 50, 10, Fill});
    Draw();
    EXPECT_TRUE(Same(Row(50), before));
    Draw();
    EXPECT_EQ(system->Textures().ShapeTextures(), 1u);
}

} // namespace
