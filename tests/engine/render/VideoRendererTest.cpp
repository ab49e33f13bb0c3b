/*
 * Short clips are made with ffmpeg, decoded by a player and drawn through a VideoRenderer, then
 * screen pixels are compared with known colours or with the player's current frame. A test
 * prepares the player, calls Update so that a first frame can arrive, attaches the player and
 * draws. The fit of a frame into the view or a quad, and the reuse of one texture for successive
 * frames, are the main concerns. The last test checks the same reuse for pictures built on the
 * CPU.
 */
#include "engine/render/VideoRenderer.h"
#include "RenderFixture.h"
#include "engine/render/TextureRenderer.h"
#include "engine/video/VideoPlayer.h"

#include <cstdlib>

namespace {

using namespace rendertest;
namespace fs = std::filesystem;

// Needs ffmpeg with libx264 on the path and answers false when the command fails. The source goes
// to the shell unquoted and the path in single quotes, so neither may hold characters that break
// this. Input comes from /dev/null to keep ffmpeg off the terminal.
bool MakeClip(const fs::path& out, const std::string& source) {
    const std::string command = "ffmpeg -v error -y -f lavfi -i " + source +
                                " -c:v libx264 -pix_fmt yuv420p '" + out.string() + "' < /dev/null";
    return std::system(command.c_str()) == 0;
}

class VideoOnScreen : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A square red clip and a moving test picture, so frames change while it plays.
        ASSERT_TRUE(MakeClip(dir / "red.mp4", "color=c=red:size=32x32:rate=25:duration=0.3"));
        ASSERT_TRUE(MakeClip(dir / "moving.mp4", "testsrc=size=64x32:rate=25:duration=1"));
        MakeCamera();
        video = &world.CreateObject("video").AddComponent<engine::VideoRenderer>();
    }

    SDL_Color FramePixel(int x, int y) const {
        // Rows are Pitch() bytes apart and pixels four bytes, in RGBA order. A frame must have
        // been decoded before this is called.
        const std::uint8_t* p = player.FramePixels() + y * player.Pitch() + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    engine::VideoPlayer player;
    engine::VideoRenderer* video = nullptr;
};

TEST_F(VideoOnScreen, FullScreenFitsTheFrameIntoTheCamerasViewKeepingItsShape) {
    player.Prepare(dir / "red.mp4");
    // A step of zero time brings in the first frame without moving playback on.
    player.Update(0);
    ASSERT_TRUE(player.IsPrepared());
    video->SetPlayer(&player);
    // The object's place does not matter full screen: the frame sits on the camera's view.
    video->GetTransform().SetPosition({0.7f, 0.3f, 0});
    Draw();
    // 200 x 100 screen, square frame: 100 x 100 in the middle, black bars beside it.
    EXPECT_TRUE(Near(Pixel(100, 50), {254, 0, 0, 255}, 6)) << Show(Pixel(100, 50));
    // The frame covers x 50..150 over the full height, so these two probes sit just inside
    // opposite corners, and 47 and 153 just outside. Video colour conversion makes red 254 and
    // calls for the tolerance.
    EXPECT_TRUE(Near(Pixel(52, 2), {254, 0, 0, 255}, 6)) << Show(Pixel(52, 2));
    EXPECT_TRUE(Near(Pixel(147, 97), {254, 0, 0, 255}, 6)) << Show(Pixel(147, 97));
    EXPECT_TRUE(Near(Pixel(47, 50), Black)) << Show(Pixel(47, 50));
    EXPECT_TRUE(Near(Pixel(153, 50), Black)) << Show(Pixel(153, 50));
}

TEST_F(VideoOnScreen, OnAQuadTheFrameFitsInsideTheQuadAtTheObject) {
    player.Prepare(dir / "moving.mp4");
    player.Update(0);
    ASSERT_TRUE(player.IsPrepared());
    video->SetPlayer(&player);
    video->SetFullScreen(false);
    // The width limits the fit: 64 x 32 scaled to 0.5 wide is 0.25 high.
    video->SetQuadSize({0.5f, 0.5f}); // a 2:1 frame in it: 0.5 x 0.25
    video->GetTransform().SetPosition({0.5f, 0, 0});
    EXPECT_NEAR(video->FittedSize(video->QuadSize()).y, 0.25f, 1e-5f);
    const engine::Rect bounds = video->Bounds();
    EXPECT_NEAR(bounds.width, 0.5f, 1e-5f);
    EXPECT_NEAR(bounds.height, 0.25f, 1e-5f);
    Draw();
    // Pixels (125..175, 37..63); frame texels are 64 / 50 of a pixel.
    EXPECT_TRUE(Near(Pixel(130, 45), FramePixel(6, 10), 40)) << Show(Pixel(130, 45));
    // Inside the 0.5 x 0.5 quad, which spans y 25..75, but above the fitted frame, so nothing may
    // be drawn here.
    EXPECT_TRUE(Near(Pixel(130, 33), Black)) << Show(Pixel(130, 33));
    EXPECT_TRUE(Near(Pixel(120, 50), Black)) << Show(Pixel(120, 50));
}

TEST_F(VideoOnScreen, NewFramesAreWrittenIntoTheSameTexture) {
    player.Prepare(dir / "moving.mp4");
    player.Update(0);
    player.Play();
    video->SetPlayer(&player);
    const std::uint64_t first = player.FrameVersion();
    // 30 steps of 1/60 are half a second, about 12 frames at 25 per second, well above the 5 asked
    // for below.
    for (int i = 0; i < 30; ++i) {
        player.Update(1.0 / 60);
        Draw();
    }
    EXPECT_GT(player.FrameVersion(), first + 5);
    EXPECT_EQ(video->TexturesMade(), 1);
    // What is on screen is the newest frame, not the first: the middle of a 200 x 100 frame on screen.
    EXPECT_TRUE(Near(Pixel(100, 50), FramePixel(32, 16), 40))
        << Show(Pixel(100, 50)) << Show(FramePixel(32, 16));
}

TEST_F(VideoOnScreen, NothingIsDrawnWithoutAPlayerOrBeforeItsFirstFrame) {
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Black));
    // There is no such file, so the player never gets a frame and no texture is made for it.
    player.Prepare(dir / "missing.mp4");
    video->SetPlayer(&player);
    player.Update(0);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Black));
    EXPECT_EQ(video->TexturesMade(), 0);
}

// A picture composited on the CPU every frame (a label, a paint composite) is one texture, rewritten.
TEST_F(RenderFixture, TextureRendererRewritesOneTextureForPicturesOfOneSize) {
    MakeCamera();
    auto& shown = world.CreateObject("picture").AddComponent<engine::TextureRenderer>();
    for (int i = 0; i < 5; ++i) {
        // A new surface on each pass, because SetSurface takes it over; only the texture behind it
        // is reused.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, i % 2 ? 255 : 0, i % 2 ? 0 : 255, 0, 255));
        shown.SetSurface(s);
        Draw();
        EXPECT_TRUE(Near(Pixel(100, 50), i % 2 ? Red : Green)) << i << Show(Pixel(100, 50));
    }
    EXPECT_EQ(shown.TexturesMade(), 1);

    std::vector<std::uint8_t> blue(10 * 4 * 4);
    // Sets blue and alpha in each RGBA pixel; red and green stay zero.
    for (std::size_t i = 0; i < blue.size(); i += 4)
        blue[i + 2] = blue[i + 3] = 255;
    ASSERT_TRUE(shown.SetPixels(system->Textures(), blue.data(), 10, 4, 40));
    EXPECT_EQ(shown.PixelSize().x, 10);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Blue)) << Show(Pixel(100, 50));
    // Four rows cover y 48..52. The old 20 x 20 picture reached y 60, so leftovers of it would
    // show green here.
    EXPECT_TRUE(Near(Pixel(100, 55), Black)) << "a new size, a new texture of that size";
    EXPECT_EQ(shown.TexturesMade(), 2);
    EXPECT_FALSE(shown.SetPixels(system->Textures(), nullptr, 10, 4, 40));
    EXPECT_FALSE(shown.SetPixels(system->Textures(), blue.data(), 10, 4, 8)) << "a pitch shorter than a row";
}

} // namespace
