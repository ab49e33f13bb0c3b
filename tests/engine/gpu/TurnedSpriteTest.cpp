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

INSTANTIATE_TEST_SUITE_P(Renderers, TurnedSprites, ::testing::Values(Backend::Software, Backend::OpenGL),
                         BackendName);

} // namespace
