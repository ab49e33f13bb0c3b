// A second start of the real app, headless, every frame drawn: from a data folder whose first-start
// questions are answered to the first frame of the main menu, in the process's CPU time (the game's and
// the drivers' threads, not the machine's other load). Beside it the cost of starting SDL with the same
// video and audio and drawing empty frames, and the cost of one frame in the menu.
#include "../tests/support/FirstStartAnswers.h"
#include "app/Game.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
double ProcessCpuSeconds() {
    return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}
double ThreadCpuSeconds() {
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

engine::EngineOptions HeadlessOptions(const std::filesystem::path& dataDir) {
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = dataDir;
    return o;
}

// A data folder as a first start leaves it once a parent has answered it.
std::filesystem::path AnsweredDataDir() {
    auto dir = std::filesystem::temp_directory_path() / ("murrel-bench-boot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    testsupport::AnswerFirstStart(dir);
    return dir;
}

void QuietLog() {
    engine::SetLogSink([](engine::LogLevel level, std::string_view tag, std::string_view message) {
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "%.*s: %.*s\n", int(tag.size()), tag.data(), int(message.size()),
                         message.data());
    });
}

bool InMainMenu(app::Game& game) {
    return game.GetWorld().ActiveScene().Name() == "MainMenu";
}

// Runs frames until the main menu is up and has drawn a frame; false when it never came.
bool RunToMainMenu(app::Game& game, int& frames) {
    frames = 0;
    while (!InMainMenu(game) && frames < 60 * 60) {
        if (!game.RunFrame()) return false;
        ++frames;
    }
    if (!InMainMenu(game)) return false;
    ++frames;
    return game.RunFrame();
}

void BootToMainMenu(benchmark::State& state) {
    QuietLog();
    int frames = 0;
    double startMs = 0, mainMs = 0;
    for (auto _ : state) {
        const auto dir = AnsweredDataDir();
        const double start = ProcessCpuSeconds(), mainStart = ThreadCpuSeconds();
        {
            app::Game game(HeadlessOptions(dir));
            if (!game.Start()) {
                state.SkipWithError("the game did not start");
                return;
            }
            startMs += (ProcessCpuSeconds() - start) * 1000;
            if (!RunToMainMenu(game, frames)) {
                state.SkipWithError("the main menu never came");
                return;
            }
            state.SetIterationTime(ProcessCpuSeconds() - start);
            mainMs += (ThreadCpuSeconds() - mainStart) * 1000;
        }
        std::filesystem::remove_all(dir);
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    // Frames of the logos, drawn as a window would; the start alone; the game's own thread alone.
    state.counters["frames"] = frames;
    state.counters["start_ms"] = startMs / n;
    state.counters["main_thread_ms"] = mainMs / n;
}
BENCHMARK(BootToMainMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The floor under the boot: SDL's video with an accelerated renderer on the offscreen driver, the dummy
// audio device, and as many cleared frames as the boot drew.
void EmptySdlLoop(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const double start = ProcessCpuSeconds();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
        SDL_Window* window = SDL_CreateWindow("boot", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                   : nullptr;
        for (int f = 0; renderer && f < frames; ++f) {
            SDL_SetRenderDrawColor(renderer, 250, 245, 225, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        Mix_CloseAudio();
        SDL_Quit();
        state.SetIterationTime(ProcessCpuSeconds() - start);
    }
}
BENCHMARK(EmptySdlLoop)->Arg(1)->Arg(300)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void MainMenuFrame(benchmark::State& state) {
    QuietLog();
    const auto dir = AnsweredDataDir();
    {
        app::Game game(HeadlessOptions(dir));
        int frames = 0;
        if (!game.Start() || !RunToMainMenu(game, frames)) {
            state.SkipWithError("the main menu never came");
            return;
        }
        for (auto _ : state)
            game.RunFrame();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
