#include "support/FirstStartAnswers.h"
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

bool Have(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("murrel-window-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The share of a square around a point that shows the play button's green.
double GreenShare(SDL_Surface* shot, int cx, int cy, int half) {
    SDL_Surface* x = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    long green = 0, count = 0;
    for (int py = cy - half; py < cy + half; ++py)
        for (int px = cx - half; px < cx + half; ++px) {
            if (px < 0 || py < 0 || px >= x->w || py >= x->h) continue;
            auto* p = static_cast<std::uint8_t*>(x->pixels) + py * x->pitch + px * 4;
            ++count;
            if (p[1] > 150 && p[0] < 140 && p[2] < 140) ++green;
        }
    SDL_FreeSurface(x);
    return count ? static_cast<double>(green) / static_cast<double>(count) : 0;
}

// The game in a real window on a virtual X display, played with the mouse as a person would: it reaches
// the main menu by itself, a click on the play button takes it to the carriages, and the window's own
// shots show the button gone.
TEST(WindowPlay, AClickOnThePlayButtonInARealWindowOpensTheCarriages) {
    if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps installs xvfb)";
    if (!Have("xdotool")) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
    const fs::path dir = FreshDir("run");
    const fs::path shots = dir / "shots";
    // A later start: the first start's questions were answered, so only the two logos (7.5 s) come first.
    testsupport::AnswerFirstStart(dir / "data");
    // The game's own clock from its start: the shots bracket the click, which comes 12.5 s after the
    // window appears (the game's clock runs behind the wall clock while its frames are slow).
    std::ofstream(dir / "script.txt") << "9s screenshot before\n20s screenshot after\n21s quit\n";
    std::ofstream(dir / "play.sh") << R"(set -u
exe=$1; dir=$2
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
"$exe" --data-dir "$dir/data" --screenshots "$dir/shots" --size 1280x720 --script "$dir/script.txt" > "$dir/game.log" 2>&1 &
pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "Murrel" 2>/dev/null | head -n 1)
if [ -z "$wid" ]; then echo "no window appeared"; kill $pid; exit 3; fi
sleep 12.5
# The play button: world (2.6, -0.9) at 72 pixels a unit around the middle of 1280x720.
xdotool mousemove --window "$wid" 827 425 click 1
wait $pid
)";
    const std::string command = "xvfb-run -a -s '-screen 0 1280x720x24' bash " + (dir / "play.sh").string() +
                                " " + GAME_APP_EXE + " " + dir.string() + " > " +
                                (dir / "xvfb.log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::string log;
    for (const char* f : {"xvfb.log", "game.log"}) {
        std::ifstream in(dir / f);
        log += std::string(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_EQ(status, 0) << log;
    EXPECT_NE(log.find("video driver x11"), std::string::npos) << log;
    SDL_Surface* before = IMG_Load((shots / "before.png").string().c_str());
    SDL_Surface* after = IMG_Load((shots / "after.png").string().c_str());
    ASSERT_NE(before, nullptr) << log;
    ASSERT_NE(after, nullptr) << log;
    EXPECT_EQ(before->w, 1280);
    EXPECT_EQ(before->h, 720);
    EXPECT_TRUE(fs::exists(shots / "02-MainMenu.png"));
    // The play button stood there before the click; after it, it has grown away and faded out.
    EXPECT_GT(GreenShare(before, 827, 425, 60), 0.3) << log;
    EXPECT_LT(GreenShare(after, 827, 425, 60), 0.05) << log;
    SDL_FreeSurface(before);
    SDL_FreeSurface(after);
    fs::remove_all(dir);
}

} // namespace
