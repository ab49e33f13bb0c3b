// One frame of the real app with stock popups open over the main menu, headless.
#include "app/Game.h"
#include "core/popups/PopupManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Starts a game on an emptied data folder, runs it to the menu and opens the popup before timing,
// so the figure covers whole RunFrame calls only.
void PopupFrame(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    auto dir = std::filesystem::temp_directory_path() / "murrel-bench-popups";
    // Must come before the game is built, so that nothing an earlier run left there carries over.
    std::filesystem::remove_all(dir);
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = dir;
    app::Game game(o);
    if (!game.Start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    // Stops at the menu or after 600 frames, so the wait is bounded.
    for (int f = 0; f < 600 && game.GetWorld().ActiveScene().Name() != "MainMenu"; ++f)
        game.RunFrame();
    auto& popups = game.GetContainer().Resolve<core::PopupManager>();
    // The benchmark argument is the popup's id as an integer.
    popups.ShowPopup(static_cast<core::PopupId>(state.range(0)));
    for (int f = 0; f < 60; ++f)
        game.RunFrame(); // past the show animation
    for (auto _ : state)
        game.RunFrame();
}
BENCHMARK(PopupFrame)
    ->Arg(static_cast<int>(core::PopupId::Win))
    ->Arg(static_cast<int>(core::PopupId::Settings))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
