/*
 * Gives the drawing tests a small off-screen setup: a software renderer on a memory surface, a
 * world, and a render system that loads pictures from a temporary folder. A test writes its
 * pictures there, builds a camera and sprites with the Make helpers, calls Draw and reads pixels
 * back to compare with Near. SetUp builds these parts and TearDown takes them apart in the order
 * their dependencies demand.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace rendertest {

// The process id keeps test programs running at the same time apart, and the atomic counter
// separates directories made within one process.
inline std::filesystem::path MakeTempDir(const char* prefix) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               (std::string(prefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    return dir;
}

// The channels are bytes but are subtracted as int, so a negative difference does not wrap. The
// small tolerance absorbs rounding in blending: 127 matches 128. Alpha is compared too.
inline bool Near(SDL_Color a, SDL_Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline std::string Show(SDL_Color c) {
    // Appended, not "(" + std::string: that form trips GCC 12's -Wrestrict false positive at -O2.
    std::string s("(");
    // Held as int so that to_string prints numbers. Every value is followed by a comma, and the
    // last comma is then overwritten by the closing bracket, giving "(255,0,0,255)".
    for (int v : {c.r, c.g, c.b, c.a})
        s.append(std::to_string(v)).append(",");
    s.back() = ')';
    return s;
}

constexpr SDL_Color Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255},
    White{255, 255, 255, 255};

// A software renderer on a 200 x 100 surface, a world and a render system over a temporary resource folder.
// The main camera sits at the origin with 100 pixels per unit, so sprite texels land on screen pixels 1:1
// and world (0, 0) is pixel (100, 50).
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int Width = 200, Height = 100;

    void SetUp() override {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(_surface, nullptr) << SDL_GetError();
        StartWith(SDL_CreateSoftwareRenderer(_surface));
    }

    // The fixture takes the renderer over (another kind than the software one, say).
    void StartWith(SDL_Renderer* renderer) {
        // Owned from here on: TearDown destroys it. A test that supplies its own renderer without
        // the surface leaves _surface null, which TearDown allows for.
        sdl = renderer;
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        dir = MakeTempDir("render-test-");
        system = std::make_unique<RenderSystem>(sdl, engine::SpriteLibrary::FolderResolver({dir.string()}));
    }

    // The order matters. Components go first, while the render system still exists; then the
    // render system, while its renderer is alive; then the renderer, and last the surface it draws
    // into. The null checks cover a set-up that stopped halfway.
    void TearDown() override {
        world.Shutdown();
        system.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        sdl = nullptr;
        if (_surface) SDL_FreeSurface(_surface);
        _surface = nullptr;
        // With an error code, remove_all reports failure without throwing, so a leftover folder
        // does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    using RenderSystem = engine::RenderSystem;

    engine::Camera& MakeCamera(const char* name = "camera",
                               engine::Color background = engine::Color::Black()) {
        engine::GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition({0, 0, -10});
        auto& camera = o.AddComponent<engine::Camera>();
        // Half the visible height: 1 unit over 100 pixels of screen gives the 100 pixels per unit
        // that the tests count on.
        camera.SetOrthographicSize(0.5f);
        camera.SetBackgroundColor(background);
        return camera;
    }

    engine::SpriteRenderer& MakeSprite(engine::SpritePtr sprite, engine::Vec3 position,
                                       const char* name = "sprite") {
        engine::GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(std::move(sprite));
        return r;
    }

    // Writes a PNG under the resource folder; the colour function gets pixel coordinates (origin top left).
    void WritePng(const std::string& relative, int w, int h,
                  const std::function<SDL_Color(int, int)>& color) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const SDL_Color c = color(x, y);
                // The pitch is the length of a row in bytes and may include padding, so it is
                // divided by the 4 bytes of a pixel to step between rows.
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            }
        const auto path = dir / relative;
        // The relative name may contain folders, which have to exist before the picture can be
        // saved.
        std::filesystem::create_directories(path.parent_path());
        ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(s);
    }

    void WriteText(const std::string& relative, const std::string& text) {
        const auto path = dir / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps line endings as given. The temporary stream closes at the end of the
        // statement, so the file is complete when the method returns.
        std::ofstream(path, std::ios::binary) << text;
    }

    // A loose picture of one colour, w x h pixels (100 per unit).
    engine::SpritePtr Solid(const std::string& name, int w, int h, SDL_Color color) {
        WritePng(name + ".png", w, h, [&](int, int) { return color; });
        return system->Sprites().GetImage(name);
    }

    SDL_Color Pixel(int x, int y) {
        std::vector<std::uint8_t> rgba;
        const SDL_Rect r{x, y, 1, 1};
        // A failed read gives alpha 0, while the colour constants above all have alpha 255, so it
        // cannot pass for Black.
        if (!engine::ReadPixels(sdl, &r, rgba)) return {0, 0, 0, 0};
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    // Draws without stepping the world, so tests decide for themselves when time moves.
    void Draw() { system->DrawFrame(world); }

    SDL_Renderer* sdl = nullptr;
    std::filesystem::path dir;
    engine::World world;
    std::unique_ptr<RenderSystem> system;

private:
    SDL_Surface* _surface = nullptr;
};

} // namespace rendertest
