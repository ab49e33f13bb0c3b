// A timed run, not a Google benchmark: the real app headless on the virtual clock, drawing only what a
// screenshot needs, with the automatic player playing one chain by the hints alone. It prints a line per
// scene and then the run's CPU time and peak resident memory (targets: under 2 s and under 150 MB).
// Arguments: "--from-logo" starts at the logo and goes through the menu; by default the chain starts at its
// first level (Transport, sub-category 1), as the menu would open it.
#include "RunFigures.h"
#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "core/scenes/LevelChanger.h"
#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "gameplay/cycle/CurrentCycle.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

using bench::CpuSeconds;
using bench::PeakMegabytes;

int main(int argc, char** argv) {
    const bool fromLogo = argc > 1 && std::strcmp(argv[1], "--from-logo") == 0;
    engine::SetLogSink([](engine::LogLevel level, std::string_view tag, std::string_view message) {
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "%.*s: %.*s\n", int(tag.size()), tag.data(), int(message.size()),
                         message.data());
    });
    const auto dataDir = std::filesystem::temp_directory_path() / "murrel-bench-autoplay";
    std::filesystem::remove_all(dataDir);
    engine::EngineOptions options;
    options.headless = true;
    options.drawOnlyScreenshots = true;
    options.dataDir = dataDir;
    options.maxFrames = 60 * 60 * 20; // twenty minutes of game time at most
    const double cpuStart = CpuSeconds();
    app::Game game(options);
    if (!game.Start()) {
        std::fprintf(stderr, "the game did not start\n");
        return 1;
    }
    app::AutoPlayer::Options play = app::AutoPlayer::ForRun(true);
    play.idleLimitSeconds = 15; // a scene without hints ends the run
    app::AutoPlayer player(game.GetEngine(), play);
    if (!fromLogo) {
        auto& cycle = game.GetContainer().Resolve<gameplay::CurrentCycle>();
        cycle.SetSelectedCategory(gameplay::CategoryID::Transport);
        cycle.SetSelectedSubcategory(1);
        auto& changer = game.GetContainer().Resolve<core::LevelChanger>();
        // After the logo scene is up, as the menu's sub-category button would.
        while (game.RunFrame() && game.GetWorld().ActiveScene().Name() != "Logo") {
        }
        changer.StartLoadLevel(core::LevelId::Familiarization, true);
    }
    game.Run();
    const double cpu = CpuSeconds() - cpuStart;
    std::printf("autoplayed chain: %d gestures, %s; CPU %.2f s, peak resident %.1f MB\n", player.Gestures(),
                player.ChainFinished() ? "chain finished" : "stopped before the chain ended", cpu,
                PeakMegabytes());
    std::filesystem::remove_all(dataDir);
    return 0;
}
