#include "TwoRenderers.h"

namespace {

using namespace rendertest;

using TurnedSprites = TwoRenderers;

// A 40 x 20 picture, red on its left half and green on its right, turned a quarter (counter-clockwise in
// the world, y up): red ends at the bottom, green at the top, 20 pixels wide and 40 high around (100, 50).
TEST_P(TurnedSprites, AQuarterTurnLandsEveryHalfWhereItBelongs) {
    MakeCamera();
    WritePng("halves.png", 40, 20, [](int x, int) { return x < 20 ? Red : Green; });
    auto& sprite = MakeSprite(system->Sprites().GetImage("halves"), {0, 0, 0});
    sprite.GetTransform().SetLocalRotation(90);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 62), Red)) << Show(Pixel(100, 62));
    EXPECT_TRUE(Near(Pixel(100, 38), Green)) << Show(Pixel(100, 38));
    EXPECT_TRUE(Near(Pixel(115, 50), Black)) << Show(Pixel(115, 50));
    EXPECT_TRUE(Near(Pixel(100, 72), Black)) << Show(Pixel(100, 72));
    if (GetParam() == Backend::Software) {
        EXPECT_EQ(system->LastFrameStats().turnedCopies, 1);
    }
}

struct TurnCase {
    const char* name;
    float degrees;
    bool flipX, flipY;
    engine::Vec3 scale;
};

// Turned, flipped, mirrored by a negative scale, tinted: the software renderer's copy and OpenGL's triangles
// agree with where the picture's halves must land.
TEST_P(TurnedSprites, TurnsFlipsAndMirrorsAgreeWithTheWorldMaths) {
    MakeCamera();
    WritePng("quarters.png", 40, 40,
             [](int x, int y) { return x < 20 ? (y < 20 ? Red : Blue) : (y < 20 ? Green : White); });
    auto& sprite = MakeSprite(system->Sprites().GetImage("quarters"), {0, 0, 0});
    sprite.SetColor({1, 1, 1, 1});
    for (const TurnCase c : {TurnCase{"a third of a turn", 120, false, false, {1, 1, 1}},
                             TurnCase{"flipped across", 30, true, false, {1, 1, 1}},
                             TurnCase{"flipped up and down", -60, false, true, {1, 1, 1}},
                             TurnCase{"mirrored by scale", 200, false, false, {-1, 1, 1}},
                             TurnCase{"stretched", 45, false, false, {1.5f, 0.75f, 1}}}) {
        sprite.GetTransform().SetLocalRotation(c.degrees);
        sprite.GetTransform().SetLocalScale(c.scale);
        sprite.SetFlipX(c.flipX);
        sprite.SetFlipY(c.flipY);
        Draw();
        // Each quarter's middle, local (+-0.1, +-0.1) before the flips, through the object's matrix.
        const engine::Affine2D m = sprite.GetTransform().WorldMatrix();
        const float fx = c.flipX ? -1.0f : 1.0f, fy = c.flipY ? -1.0f : 1.0f;
        const struct {
            engine::Vec2 local;
            SDL_Color color;
        } quarters[] = {
            {{-0.1f, 0.1f}, Red}, {{0.1f, 0.1f}, Green}, {{-0.1f, -0.1f}, Blue}, {{0.1f, -0.1f}, White}};
        for (const auto& q : quarters) {
            const engine::Vec2 w = m.Apply({q.local.x * fx, q.local.y * fy});
            const int px = static_cast<int>(std::lround(100 + w.x * 100)),
                      py = static_cast<int>(std::lround(50 - w.y * 100));
            SDL_Color got = Pixel(px, py);
            got.a = 255;
            EXPECT_TRUE(Near(got, q.color, 8)) << c.name << " at (" << px << ", " << py << "): " << Show(got);
        }
    }
}

TEST_P(TurnedSprites, ATurnedSpriteKeepsItsTintAndBlendMode) {
    MakeCamera();
    MakeSprite(Solid("grey", 80, 80, {100, 100, 100, 255}), {0, 0, 5});
    auto& sprite = MakeSprite(Solid("square", 30, 30, White), {0, 0, 0});
    sprite.GetTransform().SetLocalRotation(30);
    sprite.SetColor({1, 0, 0, 0.5f});
    Draw();
    SDL_Color got = Pixel(100, 50);
    got.a = 255;
    EXPECT_TRUE(Near(got, {178, 50, 50, 255}, 4)) << Show(got);
    sprite.SetBlendMode(engine::BlendMode::Add);
    Draw();
    got = Pixel(100, 50);
    got.a = 255;
    EXPECT_TRUE(Near(got, {228, 100, 100, 255}, 4)) << Show(got);
    // The picture's own tint is not left behind for the next sprite of the same texture.
    auto& upright = MakeSprite(system->Sprites().GetImage("square"), {0.6f, 0, 0});
    (void)upright;
    Draw();
    got = Pixel(160, 50);
    got.a = 255;
    EXPECT_TRUE(Near(got, White)) << Show(got);
}

// The software renderer as the game makes it, on a window: it batches, running its queue only at read-back
// or present, so a texture's state must hold until then.
class BatchedSoftware : public RenderFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
        _window = SDL_CreateWindow("batched", 0, 0, Width, Height, SDL_WINDOW_HIDDEN);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        StartWith(SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    void TearDown() override {
        RenderFixture::TearDown();
        if (_window) SDL_DestroyWindow(_window);
        SDL_VideoQuit();
    }

private:
    SDL_Window* _window = nullptr;
};

// One-texel stripes of red and blue: sampled nearest, every pixel inside is one of the two; smoothed, the
// turned stripes blend into purple. An upright, enlarged copy of the same picture drawn after it in the same
// frame keeps the picture's own smooth sampling.
TEST_F(BatchedSoftware, TurnedSpritesSampleNearestTexelsAndLeaveThePicturesOwnMode) {
    MakeCamera();
    WritePng("stripes.png", 40, 40, [](int x, int) { return x % 2 == 0 ? Red : Blue; });
    auto& turned = MakeSprite(system->Sprites().GetImage("stripes"), {-0.5f, 0, 0});
    turned.GetTransform().SetLocalRotation(30);
    auto& upright = MakeSprite(system->Sprites().GetImage("stripes"), {0.5f, 0, 0});
    upright.GetTransform().SetLocalScale({2, 2, 1});
    Draw();
    EXPECT_EQ(system->LastFrameStats().turnedCopies, 1);
    int blended = 0;
    for (int y = 40; y < 60; ++y)
        for (int x = 40; x < 60; ++x) {
            const SDL_Color c = Pixel(x, y);
            if (!Near(c, Red, 8) && !Near(c, Blue, 8)) ++blended;
        }
    EXPECT_EQ(blended, 0) << "pixels of the turned stripes that mix the two colours";
    int smoothed = 0;
    for (int x = 140; x < 160; ++x) {
        const SDL_Color c = Pixel(x, 50);
        if (!Near(c, Red, 8) && !Near(c, Blue, 8)) ++smoothed;
    }
    EXPECT_GT(smoothed, 0) << "the enlarged upright copy lost its smooth sampling";
}

INSTANTIATE_TEST_SUITE_P(Renderers, TurnedSprites, ::testing::Values(Backend::Software, Backend::OpenGL),
                         BackendName);

} // namespace
