// Frame cost of 200, 1000 and 5000 sprites on a 1280 x 720 screen, on SDL's software renderer (the headless
// fallback) and on the accelerated one (OpenGL through the offscreen driver), both made as the game makes
// them: SDL_CreateRenderer on a window, which batches its draw calls. Beside each engine figure the same
// scene is drawn with plain SDL calls on the same renderer (the same pictures, blending, rotation and fade,
// in the same order, one pixel read back a frame), and "ratio" is engine time over plain time. Times are the
// process's CPU time, so the OpenGL driver's own threads count and a busy machine does not.
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int ScreenW = 1280, ScreenH = 720, Size = 64;

enum class Layout { AxisAligned = 0, Rotated = 1, TwoTexturesInterleaved = 2, Faded = 3 };
enum class Backend { Software = 0, Accelerated = 1 };

struct Placed {
    float x, y, z, angle;
    bool second;
};

struct Scene {
    std::filesystem::path dir;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::RenderSystem> system;
    std::vector<Placed> placed; // back to front, as the engine sorts them
    SDL_Texture* plainA = nullptr;
    SDL_Texture* plainB = nullptr;
    Layout layout;

    Scene(Backend backend, Layout l, int count) : layout(l) {
        dir = std::filesystem::temp_directory_path() / ("bench-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        WritePicture("a", {230, 80, 40, 255});
        WritePicture("b", {40, 120, 230, 255});
        // The flags the engine's output asks for; a renderer made from a surface would not batch.
        const Uint32 flags = backend == Backend::Software
                                 ? SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE
                                 : SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        window = SDL_CreateWindow("bench", 0, 0, ScreenW, ScreenH,
                                  SDL_WINDOW_HIDDEN | (backend == Backend::Software ? 0 : SDL_WINDOW_OPENGL));
        if (window) renderer = SDL_CreateRenderer(window, -1, flags);
        if (!renderer) return;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        world = std::make_unique<engine::World>();
        world->SetScreenSize(ScreenW, ScreenH);
        system = std::make_unique<engine::RenderSystem>(
            renderer, engine::SpriteLibrary::FolderResolver({dir.string()}));

        engine::GameObject& cam = world->CreateObject("camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>().SetOrthographicSize(3.6f); // 100 pixels per unit
        engine::SpritePtr a = system->Sprites().GetImage("a"), b = system->Sprites().GetImage("b");
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-6.1f, 6.1f), y(-3.3f, 3.3f), z(0, 10), turn(0, 360);
        for (int i = 0; i < count; ++i) {
            Placed p{x(random), y(random), z(random), layout == Layout::Rotated ? turn(random) : 0,
                     layout == Layout::TwoTexturesInterleaved && i % 2 == 1};
            placed.push_back(p);
            engine::GameObject& o = world->CreateObject("sprite");
            o.GetTransform().SetPosition({p.x, p.y, p.z});
            o.GetTransform().SetLocalRotation(p.angle);
            auto& r = o.AddComponent<engine::SpriteRenderer>();
            r.SetSprite(p.second ? b : a);
            // Sprites blend by their pictures' alpha; a faded one also goes through SDL's slower alpha-mod
            // blit.
            if (layout == Layout::Faded) r.SetColor({1, 1, 1, 0.9f});
        }
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placed& p, const Placed& q) { return p.z > q.z; });
        plainA = IMG_LoadTexture(renderer, (dir / "a.png").string().c_str());
        plainB = IMG_LoadTexture(renderer, (dir / "b.png").string().c_str());
        for (SDL_Texture* t : {plainA, plainB}) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            // Sampled as the engine samples its sprites there: smooth on OpenGL; on the software renderer
            // upright copies are 1:1 either way and turned ones nearest.
            if (backend == Backend::Accelerated) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            if (layout == Layout::Faded) SDL_SetTextureAlphaMod(t, 230);
        }
    }

    ~Scene() {
        if (world) world->Shutdown();
        system.reset();
        if (plainA) SDL_DestroyTexture(plainA);
        if (plainB) SDL_DestroyTexture(plainB);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // One pixel read back a frame: the frame must really have been drawn, on any renderer.
    void ReadOnePixel() {
        std::vector<std::uint8_t> rgba;
        const SDL_Rect one{ScreenW / 2, ScreenH / 2, 1, 1};
        engine::ReadPixels(renderer, &one, rgba);
        benchmark::DoNotOptimize(rgba.data());
    }

    void EngineFrame() {
        system->DrawFrame(*world);
        ReadOnePixel();
        SDL_RenderPresent(renderer);
    }

    void PlainFrame() {
        SDL_SetRenderDrawColor(renderer, 49, 77, 120, 255);
        SDL_RenderClear(renderer);
        for (const Placed& p : placed) {
            const SDL_FRect dst{ScreenW / 2.0f + p.x * 100 - Size / 2.0f,
                                ScreenH / 2.0f - p.y * 100 - Size / 2.0f, Size, Size};
            // World rotation is counter-clockwise, SDL's clockwise.
            SDL_RenderCopyExF(renderer, p.second ? plainB : plainA, nullptr, &dst, -p.angle, nullptr,
                              SDL_FLIP_NONE);
        }
        ReadOnePixel();
        SDL_RenderPresent(renderer);
    }

    // A 64 x 64 disc with soft edges, so blending does real work.
    void WritePicture(const std::string& name, SDL_Color color) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32);
        for (int py = 0; py < Size; ++py)
            for (int px = 0; px < Size; ++px) {
                const float dx = static_cast<float>(px) - 31.5f, dy = static_cast<float>(py) - 31.5f;
                const float d = std::sqrt(dx * dx + dy * dy);
                const auto a = static_cast<Uint8>(std::clamp((32.0f - d) * 64.0f, 0.0f, 255.0f));
                static_cast<Uint32*>(s->pixels)[py * (s->pitch / 4) + px] =
                    SDL_MapRGBA(s->format, color.r, color.g, color.b, a);
            }
        IMG_SavePNG(s, (dir / (name + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }
};

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BM_RenderSprites(benchmark::State& state) {
    const auto backend = static_cast<Backend>(state.range(0));
    const auto layout = static_cast<Layout>(state.range(1));
    const int count = static_cast<int>(state.range(2));
    Scene scene(backend, layout, count);
    if (!scene.system) {
        state.SkipWithError((std::string("no accelerated renderer: ") + SDL_GetError()).c_str());
        return;
    }
    scene.EngineFrame(); // uploads textures outside the timing
    scene.PlainFrame();
    // Engine and plain frames alternate, so a machine whose load changes during the run weighs on both alike.
    double engineSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const double start = ProcessCpuSeconds();
        scene.EngineFrame();
        const double middle = ProcessCpuSeconds();
        scene.PlainFrame();
        const double engine = middle - start;
        engineSeconds += engine;
        plainSeconds += ProcessCpuSeconds() - middle;
        state.SetIterationTime(engine);
    }
    const auto frames = static_cast<int>(state.iterations());
    state.counters["engine_ms"] = engineSeconds * 1000 / std::max(1, frames);
    state.counters["plain_ms"] = plainSeconds * 1000 / std::max(1, frames);
    state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0;
    state.counters["geometryCalls"] = scene.system->LastFrameStats().geometryCalls;
    state.counters["turnedCopies"] = scene.system->LastFrameStats().turnedCopies;
    static const char* const Layouts[] = {"axis-aligned", "rotated", "two textures interleaved",
                                          "faded to 0.9"};
    state.SetLabel(std::string(backend == Backend::Software ? "software, " : "accelerated, ") +
                   Layouts[state.range(1)]);
}

void Arguments(benchmark::internal::Benchmark* b) {
    for (int backend : {0, 1})
        for (int layout : {0, 1, 2, 3})
            for (int count : {200, 1000, 5000})
                b->Args({backend, layout, count});
}

} // namespace

BENCHMARK(BM_RenderSprites)
    ->Apply(Arguments)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(0.3)
    ->ArgNames({"gl", "layout", "sprites"});

int main(int argc, char** argv) {
    // The accelerated cases need a GL-capable video driver without a display; the software ones none.
    if (SDL_VideoInit("offscreen") != 0) std::fprintf(stderr, "no offscreen video: %s\n", SDL_GetError());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_VideoQuit();
    return 0;
}
