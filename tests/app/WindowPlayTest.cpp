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
    // A later start: the first start's questions were answered, so only the two logos come first.
    testsupport::AnswerFirstStart(dir / "data");
    // A shot every second of the game's own clock; the one taken two seconds after the game reports the
    // category screen shows the play button gone. The quit is only a backstop: the run ends when that shot
    // is there.
    {
        std::ofstream script(dir / "script.txt");
        for (int second = 5; second <= 170; ++second)
            script << second << "s screenshot tick" << (second < 10 ? "00" : second < 100 ? "0" : "") << second
                   << "\n";
        script << "171s quit\n";
    }
    // Each wait is for what the game says: its menu's own shot, then its analytics line for the category
    // screen (written in every build), then more of its shots. Bounded so that a game that never says it fails rather than hangs.
    std::ofstream(dir / "play.sh") << R"SH(set -u
exe=$1; dir=$2
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
"$exe" --data-dir "$dir/data" --screenshots "$dir/shots" --size 1280x720 --script "$dir/script.txt" > "$dir/game.log" 2>&1 &
pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name "Murrel" 2>/dev/null | head -n 1)
if [ -z "$wid" ]; then echo "no window appeared"; kill $pid; exit 3; fi
waitfor() { # seconds, then a test
    limit=$(($(date +%s) + $1)); shift
    until "$@"; do
        if [ "$(date +%s)" -gt "$limit" ] || ! kill -0 $pid 2>/dev/null; then return 1; fi
        sleep 0.1
    done
}
shots() { ls "$dir/shots" | grep -c '^tick'; }
if ! waitfor 120 test -e "$dir/shots/02-MainMenu.png"; then echo "the menu never settled"; kill $pid; exit 4; fi
# The play button: world (2.6, -0.9) at 72 pixels a unit around the middle of 1280x720. Clicked until the
# game says it shows the carriages (a click during the button's own entrance is not taken).
clicked=no
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$wid" 827 425 click 1
    if waitfor 10 grep -q '"ChooseCategory_start"' "$dir/data/analytics.jsonl"; then clicked=yes; break; fi
done
if [ $clicked = no ]; then echo "the click never opened the carriages"; kill $pid; exit 5; fi
seen=$(shots)
later() { test "$(shots)" -ge $((seen + 3)); }
if ! waitfor 120 later; then echo "no shots after the click"; kill $pid; exit 6; fi
ls "$dir/shots" | grep '^tick' | sort | tail -n 1 > "$dir/after.txt"
kill -TERM $pid
wait $pid
)SH";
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
    std::string afterName;
    std::ifstream(dir / "after.txt") >> afterName;
    ASSERT_FALSE(afterName.empty()) << log;
    SDL_Surface* before = IMG_Load((shots / "02-MainMenu.png").string().c_str());
    SDL_Surface* after = IMG_Load((shots / afterName).string().c_str());
    ASSERT_NE(before, nullptr) << log;
    ASSERT_NE(after, nullptr) << log;
    EXPECT_EQ(before->w, 1280);
    EXPECT_EQ(before->h, 720);
    // The play button stood there on the settled menu; after the click, it has grown away and faded out.
    EXPECT_GT(GreenShare(before, 827, 425, 60), 0.3) << log;
    EXPECT_LT(GreenShare(after, 827, 425, 60), 0.05) << log;
    SDL_FreeSurface(before);
    SDL_FreeSurface(after);
    fs::remove_all(dir);
}

} // namespace
