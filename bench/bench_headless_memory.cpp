// A timed run, not a Google benchmark: the real app headless on the driver SDL_VIDEODRIVER names (offscreen,
// OpenGL, by default), from a data folder whose first-start questions are answered, playing chains one
// after another with the automatic player for 100,000 frames (argument: another count) and writing a
// screenshot of every scene, as `make play` does. Prints the resident memory every 2,000 frames and the
// peak, which should stay flat from the first chain on.
#include "../tests/support/FirstStartAnswers.h"
#include "ChainDriver.h"
#include "RunFigures.h"
#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "engine/Log.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    const long long frames = argc > 1 ? std::atoll(argv[1]) : 100000;
    engine::SetLogSink([](engine::LogLevel level, std::string_view tag, std::string_view message) {
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "%.*s: %.*s\n", int(tag.size()), tag.data(), int(message.size()),
                         message.data());
    });
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("murrel-bench-memory-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    testsupport::AnswerFirstStart(dataDir);
    engine::EngineOptions options;
    options.headless = true;
    options.drawOnlyScreenshots = true;
    options.dataDir = dataDir;
    options.screenshotsDir = dataDir / "screenshots";
    const double cpuStart = bench::CpuSeconds();
    int chains = 0, shots = 0, closed = 0, scenes = 0;
    double firstChainPeak = 0;
    {
        app::Game game(options);
        if (!game.Start()) {
            std::fprintf(stderr, "the game did not start\n");
            return 1;
        }
        app::AutoPlayer::Options play;
        play.quitAfterChain = false;
        app::AutoPlayer player(game.GetEngine(), play);
        bench::ChainDriver driver(game);
        int next = 0; // chains in turn: category 1..7, sub-category 1..5
        for (long long f = 1; f <= frames; ++f) {
            if (driver.AskInMenu(next / 5 % 7 + 1, next % 5 + 1)) ++next;
            driver.AnswerAlerts();
            driver.ClosePopupsLeftOpen();
            if (!game.RunFrame()) break;
            if (firstChainPeak == 0 && player.ChainFinished()) firstChainPeak = bench::PeakMegabytes();
            if (f % 10000 == 0) std::printf("frame %6lld: resident %.1f MB\n", f, ResidentMegabytes());
        }
        chains = next;
        closed = driver.PopupsClosed();
        scenes = static_cast<int>(player.Scenes().size());
        shots = static_cast<int>(game.GetEngine().ScreenshotsWritten().size());
    }
    std::printf("%lld headless frames, %d scenes played (%d chains asked for in the menu), %d screenshots, "
                "%d popups left open closed: CPU %.2f s, "
                "peak resident %.1f MB (%.1f MB by the end of the first chain)\n",
                frames, scenes, chains, shots, closed, bench::CpuSeconds() - cpuStart, bench::PeakMegabytes(),
                firstChainPeak);
    std::filesystem::remove_all(dataDir);
    return 0;
}
