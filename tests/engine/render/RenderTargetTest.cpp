/*
 * Drawing into offscreen textures and PNG files is checked here by reading pixels back, from the
 * texture itself or from the screen. The shared fixture pairs a disabled camera and its 50 x 50
 * target with a red brush on a layer that camera sees; a test moves the brush, renders on demand
 * or through the frame loop, then probes pixels on either side of an expected edge. The later
 * tests need no such target: they show a surface on screen, or build their own world and render
 * system to take a screenshot.
 */
#include "RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureRenderer.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Expects tightly packed RGBA rows, so width is that of the rectangle read back, not of the
// texture. In a 50 wide buffer, (10, 25) starts at byte (25 * 50 + 10) * 4 = 5040.
SDL_Color At(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

class RenderTarget : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        texture = system->CreateRenderTexture(50, 50);
        ASSERT_TRUE(texture->IsValid());
        painter = &MakeCamera("painter");
        // The size is half the view's height: 50 pixels over 0.5 units gives the 100.
        painter->SetOrthographicSize(0.25f); // 100 pixels per unit on the 50 x 50 texture
        painter->SetTargetTexture(texture.get());
        // Without clearing, earlier strokes stay in the texture, which the accumulation test
        // relies on.
        painter->SetClearFlags(CameraClearFlags::Nothing);
        painter->SetCullingMask(1u << 2);
        // Disabled, the camera draws just when a test calls RenderNow.
        painter->SetEnabled(false);
        brush = &MakeSprite(Solid("brush", 10, 10, Red), {-0.15f, 0, 0}, "brush"); // pixels 5..15 across
        // Layer 2 matches the painter's mask 1 << 2; on another layer the brush would leave no
        // mark.
        brush->Owner().SetLayer(2);
    }

    std::vector<std::uint8_t> ReadAll() {
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(texture->ReadPixels({0, 0, 50, 50}, rgba));
        return rgba;
    }

    // Owned here while the camera gets a raw pointer, so it has to outlive any rendering by the
    // painter.
    std::unique_ptr<RenderTexture> texture;
    Camera* painter = nullptr;
    SpriteRenderer* brush = nullptr;
};

} // namespace

TEST_F(RenderTarget, RenderingOnDemandAccumulatesUntilCleared) {
    EXPECT_TRUE(painter->RenderNow());
    // The centre moves to pixel 25 + 15 = 40, so the second stroke covers 35..45 and leaves a gap
    // around 25.
    brush->GetTransform().SetPosition({0.15f, 0, 0});
    EXPECT_TRUE(painter->RenderNow());
    auto rgba = ReadAll();
    EXPECT_TRUE(Near(At(rgba, 50, 10, 25), Red)) << "the first stroke is still there";
    EXPECT_TRUE(Near(At(rgba, 50, 40, 25), Red));
    EXPECT_EQ(At(rgba, 50, 25, 25).a, 0) << "untouched pixels stay transparent";

    // The frame loop leaves a disabled camera's target alone.
    MakeCamera("screen");
    Draw();
    EXPECT_TRUE(Near(At(ReadAll(), 50, 10, 25), Red));

    // The brush still stands at pixel 40, so after a clearing render that stroke is drawn again
    // while the one at 10 turns white.
    painter->SetClearFlags(CameraClearFlags::SolidColor);
    painter->SetBackgroundColor(Color::White());
    painter->RenderNow();
    rgba = ReadAll();
    EXPECT_TRUE(Near(At(rgba, 50, 10, 25), White)) << "a clearing camera wipes the earlier stroke";
    EXPECT_TRUE(Near(At(rgba, 50, 40, 25), Red));

    texture->Clear(Color::Black());
    EXPECT_TRUE(Near(At(ReadAll(), 50, 40, 25), Black));
}

TEST_F(RenderTarget, ReadBackOfARectIsRowsFromTheTop) {
    brush->GetTransform().SetPosition({0.1f, 0.1f, 0}); // pixels 30..40 across, 10..20 down
    painter->RenderNow();
    std::vector<std::uint8_t> rgba;
    // Covers x 28..31 and y 8..11 of the texture. Its first pixel (28, 8) misses the brush, its
    // last (31, 11) is inside; rows counted from the bottom would miss it.
    ASSERT_TRUE(texture->ReadPixels({28, 8, 4, 4}, rgba));
    ASSERT_EQ(rgba.size(), 4u * 4u * 4u);
    EXPECT_EQ(At(rgba, 4, 0, 0).a, 0);
    EXPECT_TRUE(Near(At(rgba, 4, 3, 3), Red));
    testsupport::LogCapture log;
    // 45 + 10 = 55 passes the 50 pixel edge, so the read is refused rather than cut to fit.
    EXPECT_FALSE(texture->ReadPixels({45, 45, 10, 10}, rgba));
    EXPECT_TRUE(log.Contains("outside the render texture"));
}

TEST_F(RenderTarget, EnabledTargetCameraDrawsBeforeTheScreenShowsItsTexture) {
    painter->SetEnabled(true);
    painter->SetDepth(5); // depth orders within each group; targets come first anyway
    Camera& screen = MakeCamera("screen");
    // The brush's layer is hidden from this camera, so red on screen can only have come through
    // the texture.
    screen.SetCullingMask(1u << 0);
    auto& shown = world.CreateObject("canvas").AddComponent<TextureRenderer>();
    shown.SetRenderTexture(texture.get());
    EXPECT_FLOAT_EQ(shown.Size().x, 0.5f);
    Draw();
    // The texture's pixel (10, 25) is at screen (75 + 10, 25 + 25).
    EXPECT_TRUE(Near(Pixel(85, 50), Red)) << Show(Pixel(85, 50));
    // This is the texture's pixel 35, which no stroke touched: transparent, it lets the screen's
    // black background through.
    EXPECT_TRUE(Near(Pixel(110, 50), Black));
    EXPECT_EQ(system->LastFrameStats().cameras, 2);
}

TEST_F(RenderTarget, TargetCameraMathsUseTheTexturesPixels) {
    EXPECT_FLOAT_EQ(painter->PixelRect().width, 50);
    EXPECT_FLOAT_EQ(painter->PixelsPerUnit(), 100);
    // 0.1 units are 10 pixels right of the texture's centre at 25; the 200 x 100 screen would give
    // other numbers.
    const Vec2 p = painter->WorldToScreenPoint({0.1f, 0, 0});
    EXPECT_NEAR(p.x, 35, 1e-4);
    EXPECT_NEAR(p.y, 25, 1e-4);
}

TEST_F(RenderFixture, RenderNowWithoutATargetLogsAndDoesNothing) {
    testsupport::LogCapture log;
    Camera& camera = MakeCamera("plain");
    EXPECT_FALSE(camera.RenderNow());
    EXPECT_TRUE(log.Contains("no target texture"));
}

TEST_F(RenderFixture, TextureRendererShowsASurfaceItTakesOver) {
    MakeCamera();
    auto& label = world.CreateObject("label").AddComponent<TextureRenderer>();
    SDL_Surface* text = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(text, nullptr, SDL_MapRGBA(text->format, 0, 255, 0, 255));
    // The label owns the surface from here on, so the test must not free it.
    label.SetSurface(text);
    EXPECT_FLOAT_EQ(label.PixelSize().x, 30);
    label.SetColor({1, 1, 1, 0.5f});
    Draw();
    // Half opaque green over black gives 255 * 0.5, about 128. The label spans x 85..115, so 120
    // is background.
    EXPECT_TRUE(Near(Pixel(100, 50), {0, 128, 0, 255})) << Show(Pixel(100, 50));
    EXPECT_TRUE(Near(Pixel(120, 50), Black));
    EXPECT_FLOAT_EQ(label.PixelSize().y, 20) << "the size survives the upload";

    // The render system goes first: the label's texture is the renderer's to free now, not the label's.
    system.reset();
    world.Shutdown();
}

namespace {

// The same frame written as a PNG, through a window (dummy video driver) or on a surface (headless).
void ExpectScreenshotOfFrame(SDL_Renderer* renderer, const std::filesystem::path& dir) {
    World world;
    RenderSystem system(renderer, SpriteLibrary::FolderResolver({dir.string()}));
    GameObject& camera = world.CreateObject("camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>().SetBackgroundColor({0, 0, 1});
    const auto png = dir / "shot.png";
    // A request only takes effect in the next Render, which writes the file.
    system.RequestScreenshot(png.string());
    system.Render(world);
    SDL_Surface* shot = IMG_Load(png.string().c_str());
    // A failed assertion leaves just this helper; the calling test still goes on to its own
    // cleanup.
    ASSERT_NE(shot, nullptr) << SDL_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    // Pixel (10, 10): rows are stepped by pitch, which may be larger than width * 4.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + 10 * rgba->pitch + 4 * 10;
    EXPECT_EQ(rgba->w, world.ScreenWidth());
    EXPECT_TRUE(Near({p[0], p[1], p[2], p[3]}, Blue));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    // Taken once: the next frame writes nothing.
    std::filesystem::remove(png);
    system.Render(world);
    EXPECT_FALSE(std::filesystem::exists(png));
    world.Shutdown();
}

} // namespace

TEST(Screenshot, WritesTheRenderedFrameHeadless) {
    const auto dir = MakeTempDir("render-shot-");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ExpectScreenshotOfFrame(renderer, dir);
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, WritesTheRenderedFrameOfAWindow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const auto dir = MakeTempDir("render-shot-");
    SDL_Window* window = SDL_CreateWindow("shot", 0, 0, 96, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    ExpectScreenshotOfFrame(renderer, dir);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::filesystem::remove_all(dir);
}
