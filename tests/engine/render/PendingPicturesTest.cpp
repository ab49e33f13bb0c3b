#include "RenderFixture.h"

namespace {

using namespace rendertest;

using PendingPictures = RenderFixture;

// Pictures are decoded when asked for, to know their size, and kept for their first draw only up to a byte
// budget: one let go keeps its size and, drawn later, is decoded again and looks as it should.
TEST_F(PendingPictures, PicturesBeyondTheBudgetKeepTheirSizeAndDrawWhenAskedForLater) {
    MakeCamera();
    system->Textures().SetPendingBudget(40 * 40 * 4); // room for one of them
    WritePng("red.png", 40, 40, [](int, int) { return Red; });
    WritePng("green.png", 40, 20, [](int, int) { return Green; });
    engine::SpritePtr red = system->Sprites().GetImage("red");
    engine::SpritePtr green = system->Sprites().GetImage("green");
    EXPECT_EQ(system->Textures().PendingBytes(), 40u * 20 * 4) << "the older picture was kept";
    ASSERT_TRUE(red && green);
    EXPECT_EQ(red->rect.w, 40);
    EXPECT_EQ(red->rect.h, 40);
    EXPECT_EQ(green->rect.h, 20);
    MakeSprite(red, {-0.5f, 0, 0});
    MakeSprite(green, {0.5f, 0, 0});
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 50), Red)) << Show(Pixel(50, 50));
    EXPECT_TRUE(Near(Pixel(150, 50), Green)) << Show(Pixel(150, 50));
    EXPECT_EQ(system->Textures().PendingBytes(), 0u) << "drawn pictures keep no decoded copy";
}

} // namespace

namespace {

// Pictures not drawn since the last release (the scene before) give back their textures; drawn again, they
// are loaded again.
TEST_F(PendingPictures, TexturesNotDrawnSinceTheSceneBeforeAreFreedAndComeBackWhenDrawn) {
    MakeCamera();
    auto& sprite = MakeSprite(Solid("blue", 30, 30, Blue), {0, 0, 0});
    Draw();
    auto& textures = system->Textures();
    const std::size_t drawn = textures.TextureCount();
    EXPECT_GE(drawn, 1u);
    EXPECT_EQ(textures.ReleaseUnused(), 0u) << "drawn since the last release";
    sprite.SetEnabled(false);
    Draw();
    EXPECT_EQ(textures.ReleaseUnused(), drawn);
    EXPECT_EQ(textures.TextureCount(), 0u);
    sprite.SetEnabled(true);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Blue)) << Show(Pixel(100, 50));
    EXPECT_EQ(textures.TextureCount(), drawn);
}

} // namespace
