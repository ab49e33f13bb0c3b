#include "RenderFixture.h"

#include "engine/render/TextureRenderer.h"

#include <cmath>

using namespace rendertest;

// A quad much larger than the screen is cut to the camera before SDL sees it; what shows must not move.
// The picture is red on its left half and blue on its right, drawn without filtering, so the red-blue edge
// must stay exactly where the quad puts it however far the quad reaches past the screen.
TEST_F(RenderFixture, OversizedQuadsAreCutToTheCameraWithoutShiftingTheirPicture) {
    SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, 64, 4, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 64; ++x)
            static_cast<Uint32*>(halves->pixels)[y * (halves->pitch / 4) + x] =
                x < 32 ? SDL_MapRGBA(halves->format, 255, 0, 0, 255) : SDL_MapRGBA(halves->format, 0, 0, 255, 255);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, halves);
    SDL_FreeSurface(halves);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);

    struct Case {
        float scale; // the quad is 0.64 x 0.04 units at scale 1
        float edgeX; // world units
    };
    for (const Case c : {Case{2, 0.0f}, Case{50, 0.3f}, Case{300, -0.6f}}) {
        SCOPED_TRACE(c.scale);
        world.Shutdown();
        MakeCamera();
        engine::GameObject& o = world.CreateObject("picture");
        o.GetTransform().SetPosition({c.edgeX, 0, 0});
        o.GetTransform().SetLocalScale({c.scale, c.scale, 1});
        o.AddComponent<engine::TextureRenderer>().SetTexture(texture);
        Draw();
        const int edge = 100 + static_cast<int>(std::lround(c.edgeX * 100));
        for (int d : {1, 10, 39}) {
            if (edge - d >= 0) {
                EXPECT_TRUE(Near(Pixel(edge - d, 50), Red)) << -d << " " << Show(Pixel(edge - d, 50));
            }
            if (edge + d < Width) {
                EXPECT_TRUE(Near(Pixel(edge + d, 50), Blue)) << d << " " << Show(Pixel(edge + d, 50));
            }
        }
    }
    world.Shutdown();
    SDL_DestroyTexture(texture);
}

// A flat backdrop stretched hundreds of screens wide still covers exactly the camera.
TEST_F(RenderFixture, FlatBackdropsFarLargerThanTheScreenStillCoverIt) {
    MakeCamera();
    engine::GameObject& o = world.CreateObject("backdrop");
    auto& r = o.AddComponent<engine::TextureRenderer>();
    SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(flat, nullptr, SDL_MapRGBA(flat->format, 0, 255, 0, 255));
    r.SetSurface(flat);
    r.SetPixelsPerUnit(4.0f / 400.0f); // 400 units: 40,000 pixels across
    Draw();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{199, 0}, std::pair{0, 99}, std::pair{199, 99}, std::pair{100, 50}})
        EXPECT_TRUE(Near(Pixel(x, y), Green)) << x << "," << y << " " << Show(Pixel(x, y));
}
