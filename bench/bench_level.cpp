// The first level of the chain, headless: the game logic of one frame without drawing (a level waiting for
// its next tap, and one celebrating with its particles rising), and one frame's drawing beside the same
// pictures drawn with plain SDL calls ("ratio" is engine time over plain time).
#include "app/Game.h"
#include "core/scenes/LevelChanger.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/items/BaseClickItem.h"
#include "gameplay/level/BaseGameplayController.h"
#include "gameplay/level/ClickGameplayController.h"
#include "gameplay/progress/WinParticlesScreen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

namespace {

struct Level {
    std::filesystem::path dir;
    std::unique_ptr<app::Game> game;

    explicit Level(int width = 1280, int height = 720) {
        engine::SetLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
        dir = std::filesystem::temp_directory_path() / ("murrel-bench-level-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = dir;
        o.width = width;
        o.height = height;
        game = std::make_unique<app::Game>(o);
    }
    ~Level() {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    engine::World& World() { return game->GetWorld(); }
    gameplay::ClickGameplayController* Tapping() {
        auto* o = World().ActiveScene().FindObject("GameplayController");
        auto* c = o ? o->GetComponent<gameplay::BaseGameplayController>() : nullptr;
        return c ? dynamic_cast<gameplay::ClickGameplayController*>(c->Gameplay()) : nullptr;
    }
    bool Enter() {
        if (!game->Start()) return false;
        auto& cycle = game->GetContainer().Resolve<gameplay::CurrentCycle>();
        cycle.SetSelectedCategory(gameplay::CategoryID::Colors);
        cycle.SetSelectedSubcategory(2);
        for (int f = 0; f < 120; ++f)
            game->RunFrame();
        game->GetContainer().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Familiarization,
                                                                          false);
        for (int f = 0; f < 600 && !(Tapping() && Tapping()->CurrentItem()); ++f)
            game->RunFrame();
        for (int f = 0; f < 60; ++f)
            game->RunFrame();
        return Tapping() != nullptr;
    }
    // Taps each item as soon as it takes taps (no waiting for phrases) until the celebration runs.
    void Win() {
        auto* win = World()
                        .ActiveScene()
                        .FindObject("WinParticlesScreen")
                        ->GetComponent<gameplay::WinParticlesScreen>();
        for (int guard = 0; guard < 3000 && !win->IsLaunched(); ++guard) {
            if (auto* item = Tapping() ? Tapping()->CurrentItem() : nullptr; item && item->IsAvailable())
                item->SimulateClick();
            game->RunFrame();
        }
        for (int f = 0; f < 120; ++f)
            game->RunFrame(); // particles rising
    }
};

// Everything a frame does but drawing, in the engine's order.
void LogicFrame(benchmark::State& state) {
    Level level;
    if (!level.Enter()) {
        state.SkipWithError("the level did not start");
        return;
    }
    if (state.range(0) == 1) level.Win();
    engine::Engine& e = level.game->GetEngine();
    engine::FrameParts parts;
    parts.input = [&] { e.Input().Update(e.GetWorld()); };
    parts.tweens = &e.Tweens();
    for (auto _ : state)
        engine::RunFrame(e.GetWorld(), 1.0 / 60, parts);
    state.SetLabel(state.range(0) == 1 ? "celebrating" : "waiting for a tap");
    // What the frames ran over, so a figure from an empty scene would show as one.
    state.counters["components"] = static_cast<double>(e.GetWorld().LiveComponentCount());
    state.counters["tweens"] = static_cast<double>(e.Tweens().TotalActive());
    if (auto* win = e.GetWorld().ActiveScene().FindObject("WinParticlesScreen"))
        state.counters["particles"] = win->GetComponent<gameplay::WinParticlesScreen>()->Spawned();
}
// The celebration lasts 7 s of game time: 240 frames measured after the first 2 s stay inside it.
BENCHMARK(LogicFrame)->Arg(0)->Unit(benchmark::kMicrosecond)->ArgNames({"celebrating"});
BENCHMARK(LogicFrame)
    ->Arg(1)
    ->Iterations(240)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond)
    ->ArgNames({"celebrating"});

// The level's drawing on the headless renderer, then the same quads with plain SDL: the same pictures for
// the item, character and background sprites, a drawn shape of the same size for each drawn part, in the
// engine's back-to-front order, one pixel read back a frame either way.
void DrawFrame(benchmark::State& state) {
    Level level;
    if (!level.Enter()) {
        state.SkipWithError("the level did not start");
        return;
    }
    engine::Engine& e = level.game->GetEngine();
    SDL_Renderer* renderer = e.Renderer();
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    engine::RenderSystem& render = e.Graphics();
    engine::Camera* camera = e.MainCamera();
    struct Quad {
        SDL_Texture* texture;
        SDL_FRect rect;
        float angle;
        Uint8 alpha;
        float z;
        int order;
    };
    std::vector<Quad> quads;
    SDL_Surface* shape = engine::MakeRoundedRect(128, 128, 40, {1, 1, 1, 1});
    SDL_Texture* shapeTexture = SDL_CreateTextureFromSurface(renderer, shape);
    SDL_FreeSurface(shape);
    SDL_SetTextureBlendMode(shapeTexture, SDL_BLENDMODE_BLEND);
    auto add = [&](engine::Renderer& r, SDL_Texture* texture) {
        const engine::Rect b = r.Bounds();
        if (!texture || b.width <= 0) return;
        const engine::Vec2 a = camera->WorldToScreenPoint({b.x, b.y + b.height, 0});
        const engine::Vec2 c = camera->WorldToScreenPoint({b.x + b.width, b.y, 0});
        quads.push_back({texture,
                         {a.x, a.y, c.x - a.x, c.y - a.y},
                         -r.GetTransform().Rotation(),
                         static_cast<Uint8>(std::clamp(r.Alpha(), 0.0f, 1.0f) * 255),
                         r.GetTransform().Position().z,
                         r.SortingOrder()});
    };
    for (auto* s : level.World().FindComponents<engine::SpriteRenderer>()) {
        SDL_Texture* t = s->GetSprite() && s->GetSprite()->texture
                             ? render.Textures().Acquire(*s->GetSprite()->texture)
                             : render.Textures().Placeholder();
        add(*s, t);
    }
    for (auto* t : level.World().FindComponents<engine::TextureRenderer>())
        add(*t, shapeTexture);
    std::stable_sort(quads.begin(), quads.end(),
                     [](const Quad& a, const Quad& b) { return a.z != b.z ? a.z > b.z : a.order < b.order; });
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    auto engineFrame = [&] {
        render.DrawFrame(level.World());
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    };
    auto plainFrame = [&] {
        SDL_SetRenderDrawColor(renderer, 140, 209, 242, 255);
        SDL_RenderClear(renderer);
        for (const Quad& q : quads) {
            SDL_SetTextureAlphaMod(q.texture, q.alpha);
            SDL_RenderCopyExF(renderer, q.texture, nullptr, &q.rect, q.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    };
    engineFrame();
    plainFrame();
    double engineSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engineFrame();
        engineSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto plainStart = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < state.iterations(); ++i)
        plainFrame();
    const double plainSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - plainStart).count();
    SDL_DestroyTexture(shapeTexture);
    state.counters["quads"] = static_cast<double>(quads.size());
    state.counters["plain_ms"] = plainSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0;
    benchmark::DoNotOptimize(pixel);
}
BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
