// A timed run, not a Google benchmark: the real app headless on the virtual clock, drawing only what a
// screenshot needs, with the automatic player playing one chain by the hints alone, to the next arrival at
// the menu or at the next chain's first level. The data folder's first-start questions are answered.
// It prints a line per scene with the worst and the 99th-percentile frame of its logic (the main thread's
// CPU time of the frame), then the run's CPU time and peak resident memory.
// Arguments: [CATEGORY SUB] (by default every chain of every category in turn, one run each, as
// child processes would be: each from a fresh start), "--from-logo" (start at the logo and go through the
// menu's own buttons instead), "--screenshots DIR".
#include "../tests/support/FirstStartAnswers.h"
#include "ChainDriver.h"
#include "RunFigures.h"
#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "core/scenes/LevelChanger.h"
#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/AlertDialog.h"
#include "gameplay/cycle/CurrentCycle.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

using bench::CpuSeconds;
using bench::PeakMegabytes;

namespace {

const char* const Categories[] = {"None",   "Animals",     "Colors", "Numbers",
                                  "Plants", "Professions", "Shapes", "Transport"};

int CategoryNumber(const std::string& name) {
    for (int i = 1; i < 8; ++i)
        if (name == Categories[i] || name == std::to_string(i)) return i;
    return 0;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct SceneFrames {
    std::vector<double> ms;
};

int PlayChain(int category, int sub, bool fromLogo, const std::string& screenshots) {
    engine::SetLogSink([](engine::LogLevel level, std::string_view tag, std::string_view message) {
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "%.*s: %.*s\n", int(tag.size()), tag.data(), int(message.size()),
                         message.data());
    });
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("murrel-bench-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    testsupport::AnswerFirstStart(dataDir);
    engine::EngineOptions options;
    options.headless = true;
    options.drawOnlyScreenshots = true;
    options.dataDir = dataDir;
    if (!screenshots.empty()) options.screenshotsDir = screenshots;
    options.maxFrames = 60 * 60 * 20; // twenty minutes of game time at most
    const double cpuStart = CpuSeconds();
    bool finished = false;
    int gestures = 0, alerts = 0;
    std::vector<std::pair<std::string, SceneFrames>> scenes;
    {
        app::Game game(options);
        if (!game.Start()) {
            std::fprintf(stderr, "the game did not start\n");
            return 1;
        }
        app::AutoPlayer::Options play = app::AutoPlayer::ForRun(true);
        // The player's own limit: a celebration, a cut-scene and a load screen together go past 15 s.
        // Started at the logo it plays the menu too; else it starts once the chain is asked for, so that it
        // does not pick a chain of its own in the menu meanwhile.
        std::optional<app::AutoPlayer> player;
        if (fromLogo) player.emplace(game.GetEngine(), play);
        bench::ChainDriver driver(game);
        for (;;) {
            const std::string scene(game.GetWorld().ActiveScene().Name());
            if (!player && driver.AskInMenu(category, sub)) player.emplace(game.GetEngine(), play);
            driver.AnswerAlerts();
            const double start = ThreadCpuSeconds();
            const bool more = game.RunFrame();
            const double ms = (ThreadCpuSeconds() - start) * 1000;
            if (scenes.empty() || scenes.back().first != scene) scenes.push_back({scene, {}});
            scenes.back().second.ms.push_back(ms);
            if (!more) break;
        }
        finished = player && player->ChainFinished();
        gestures = player ? player->Gestures() : 0;
        alerts = driver.Alerts();
    }
    const double cpu = CpuSeconds() - cpuStart;
    for (auto& [name, frames] : scenes) {
        std::vector<double> sorted = frames.ms;
        std::sort(sorted.begin(), sorted.end());
        const double worst = sorted.back(), first = frames.ms.front();
        const double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        double sum = 0;
        for (double v : sorted)
            sum += v;
        std::printf(
            "  %-18s %5zu frames: logic mean %.3f ms, p99 %.3f ms, worst %.2f ms (first frame %.2f ms)\n",
            name.c_str(), sorted.size(), sum / static_cast<double>(sorted.size()), p99, worst, first);
    }
    std::printf(
        "autoplayed chain %s %d: %d gestures, %d alerts answered, %s; CPU %.2f s, peak resident %.1f MB\n",
        Categories[category], sub, gestures, alerts,
        finished ? "chain finished" : "stopped before the chain ended", cpu, PeakMegabytes());
    std::fflush(stdout);
    std::filesystem::remove_all(dataDir);
    return finished ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    bool fromLogo = false;
    std::string screenshots;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--from-logo") == 0)
            fromLogo = true;
        else if (std::strcmp(argv[i], "--screenshots") == 0 && i + 1 < argc)
            screenshots = argv[++i];
        else
            rest.emplace_back(argv[i]);
    }
    if (rest.size() >= 2) {
        const int category = CategoryNumber(rest[0]);
        const int sub = std::atoi(rest[1].c_str());
        if (category == 0 || sub < 1 || sub > 5) {
            std::fprintf(stderr,
                         "usage: bench_autoplay_chain [CATEGORY 1-5] [--from-logo] [--screenshots DIR]\n");
            return 64;
        }
        return PlayChain(category, sub, fromLogo, screenshots);
    }
    // Each chain in a process of its own, so each peak memory is its own.
    int failed = 0;
    for (int category = 1; category < 8; ++category)
        for (int sub = 1; sub <= 5; ++sub) {
            const pid_t child = fork();
            if (child == 0) std::_Exit(PlayChain(category, sub, fromLogo, screenshots));
            int status = 0;
            waitpid(child, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
        }
    std::printf("%d of 35 chains finished\n", 35 - failed);
    return failed == 0 ? 0 : 1;
}
