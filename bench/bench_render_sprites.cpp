// Frame cost of 2,000 sprites on a 1280 x 720 screen in SDL's software renderer (the headless fallback).
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int ScreenW = 1280, ScreenH = 720, SpriteCount = 2000;

enum class Layout { AxisAligned = 0, Rotated = 1, TwoTexturesInterleaved = 2, Faded = 3 };

struct Scene {
    std::filesystem::path dir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::RenderSystem> system;

    explicit Scene(Layout layout) {
        dir = std::filesystem::temp_directory_path() / ("bench-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        WritePicture("a", {230, 80, 40, 255});
        WritePicture("b", {40, 120, 230, 255});
        surface = SDL_CreateRGBSurfaceWithFormat(0, ScreenW, ScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        world = std::make_unique<engine::World>();
        system = std::make_unique<engine::RenderSystem>(renderer, engine::SpriteLibrary::FolderResolver({dir.string()}));

        engine::GameObject& cam = world->CreateObject("camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>().SetOrthographicSize(3.6f); // 100 pixels per unit
        engine::SpritePtr a = system->Sprites().GetImage("a"), b = system->Sprites().GetImage("b");
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-6.1f, 6.1f), y(-3.3f, 3.3f), z(0, 10), turn(0, 360);
        for (int i = 0; i < SpriteCount; ++i) {
            engine::GameObject& o = world->CreateObject("sprite");
            o.GetTransform().SetPosition({x(random), y(random), z(random)});
            if (layout == Layout::Rotated) o.GetTransform().SetLocalRotation(turn(random));
            auto& r = o.AddComponent<engine::SpriteRenderer>();
            r.SetSprite(layout == Layout::TwoTexturesInterleaved && i % 2 ? b : a);
            // Sprites blend by their pictures' alpha; a faded one also goes through SDL's slower alpha-mod blit.
            if (layout == Layout::Faded) r.SetColor({1, 1, 1, 0.9f});
        }
    }

    ~Scene() {
        world->Shutdown();
        system.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A 64 x 64 disc with soft edges, so blending does real work.
    void WritePicture(const std::string& name, SDL_Color color) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        for (int py = 0; py < 64; ++py)
            for (int px = 0; px < 64; ++px) {
                const float dx = static_cast<float>(px) - 31.5f, dy = static_cast<float>(py) - 31.5f;
                const float d = std::sqrt(dx * dx + dy * dy);
                const auto a = static_cast<Uint8>(std::clamp((32.0f - d) * 64.0f, 0.0f, 255.0f));
                static_cast<Uint32*>(s->pixels)[py * (s->pitch / 4) + px] = SDL_MapRGBA(s->format, color.r, color.g, color.b, a);
            }
        IMG_SavePNG(s, (dir / (name + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }
};

void BM_RenderSprites(benchmark::State& state) {
    Scene scene(static_cast<Layout>(state.range(0)));
    scene.system->Render(*scene.world); // uploads textures outside the timing
    for (auto _ : state) {
        scene.system->Render(*scene.world); // draws, and presenting flushes SDL's command queue
        benchmark::ClobberMemory();
    }
    state.counters["draws"] = scene.system->LastFrameStats().renderersDrawn;
    state.counters["geometryCalls"] = scene.system->LastFrameStats().geometryCalls;
    static const char* const Labels[] = {"axis-aligned", "rotated", "two textures interleaved", "faded to 0.9"};
    state.SetLabel(Labels[state.range(0)]);
}

} // namespace

BENCHMARK(BM_RenderSprites)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
