// A timed run, not a Google benchmark: the real app headless for 20,000 frames (argument: another count) on
// the driver SDL_VIDEODRIVER names, offscreen (OpenGL) by default. Prints the resident memory every 2,000
// frames and the peak, which should stay flat: a renderer that queues frames nobody waits for grows here.
#include "RunFigures.h"
#include "app/Game.h"
#include "engine/Log.h"

#include <sys/resource.h>

#include <chrono>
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

using bench::PeakMegabytes;

} // namespace

int main(int argc, char** argv) {
    const long long frames = argc > 1 ? std::atoll(argv[1]) : 20000;
    engine::SetLogSink([](engine::LogLevel level, std::string_view tag, std::string_view message) {
        if (level != engine::LogLevel::Info || tag == "Engine")
            std::fprintf(stderr, "%.*s: %.*s\n", int(tag.size()), tag.data(), int(message.size()),
                         message.data());
    });
    const auto dataDir = std::filesystem::temp_directory_path() / "murrel-bench-memory";
    std::filesystem::remove_all(dataDir);
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    app::Game game(options);
    if (!game.Start()) {
        std::fprintf(stderr, "the game did not start\n");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    for (long long f = 1; f <= frames; ++f) {
        game.RunFrame();
        if (f % 2000 == 0) std::printf("frame %6lld: resident %.1f MB\n", f, ResidentMegabytes());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld headless frames in %.1f s (%.2f ms a frame): peak resident %.1f MB\n", frames, seconds,
                seconds * 1000 / static_cast<double>(frames), PeakMegabytes());
    std::filesystem::remove_all(dataDir);
    return 0;
}
