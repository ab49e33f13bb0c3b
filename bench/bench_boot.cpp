// Boot of the real app to the first frame of the main menu, and the cost of one frame there.
#include "app/Game.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

engine::EngineOptions HeadlessOptions(const std::filesystem::path& dataDir) {
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = dataDir;
    return o;
}

// Removes the directory without creating it again; remove_all accepts a path that doesn't exist.
// Both benchmarks use this one path, so a call must not overlap with a game still using it.
std::filesystem::path FreshDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "murrel-bench";
    std::filesystem::remove_all(dir);
    return dir;
}

void QuietLog() {
    engine::SetLogSink([](engine::LogLevel level, std::string_view tag, std::string_view message) {
        // The views need not end in a null character, hence the explicit lengths in the format.
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "%.*s: %.*s\n", int(tag.size()), tag.data(), int(message.size()), message.data());
    });
}

bool InMainMenu(app::Game& game) { return game.GetWorld().ActiveScene().Name() == "MainMenu"; }

void BootToMainMenu(benchmark::State& state) {
    QuietLog();
    for (auto _ : state) {
        // Wiping the data directory, constructing the game and destroying it at the end of the
        // iteration all fall inside the timed loop.
        app::Game game(HeadlessOptions(FreshDataDir()));
        if (!game.Start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        int frames = 0;
        // The cap ends the wait if the menu never appears; the counter then reads 600.
        while (!InMainMenu(game) && frames < 600) {
            game.RunFrame();
            ++frames;
        }
        // Overwritten in each iteration, so the report shows the last boot's frame count.
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BootToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

void MainMenuFrame(benchmark::State& state) {
    QuietLog();
    app::Game game(HeadlessOptions(FreshDataDir()));
    if (!game.Start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    // Booting happens before the state loop, so its cost stays out of the per-frame time.
    for (int f = 0; f < 600 && !InMainMenu(game); ++f) game.RunFrame();
    for (auto _ : state) game.RunFrame();
}
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
