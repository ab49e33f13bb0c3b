/*
 * Turns the command line into engine options, app options and a list of error texts. ParseArgs
 * walks the arguments once, left to right, and an option with a value also consumes the argument
 * after it. Mistakes are collected instead of ending the walk, so one run can report several. Use
 * the options only when errors is empty, because a refused number may already have been stored in
 * them.
 */
#include "app/AppOptions.h"

#include "app/scenes/StandaloneScenes.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// True when the whole text is one number that fits T. The end check refuses leftovers: "12px"
// stores 12 in out and still returns false. Empty text fails and leaves out as it was.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && p == text.data() + text.size();
}

} // namespace

std::string Usage() {
    return "usage: murrel-train [options]\n"
           "  --headless          run without a window (virtual clock, offscreen or dummy video, dummy "
           "audio)\n"
           "  --frames N          stop after N frames\n"
           "  --data-dir DIR      keep settings and caches in DIR instead of the user's data folder\n"
           "  --time-scale X      run game time X times as fast (1 is normal)\n"
           "  --screenshots DIR   write a PNG of every scene once it has settled, and of script screenshots\n"
           "  --script FILE       play scripted input (taps, drags, keys, pause, screenshots, quit)\n"
           "  --size WxH          window or headless output size in pixels (default 1280x720)\n"
           "  --autoplay          play by itself, doing what the hints show (headless: one chain, then "
           "stop)\n"
           "  --scene NAME        start in a scene outside the level chain, after the services are up: " +
           StandaloneSceneNames() +
           "\n"
           "  --ad-script FILE    what the stand-in advert network does, by zone id (JSON; \"*\" for the "
           "rest)\n"
           "  --help              this text\n";
}

// args must not hold the program name, which would be reported as an unknown option.
ParsedArgs ParseArgs(const std::vector<std::string>& args) {
    ParsedArgs r;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances i past the value so that the loop does not read it as an option. The next
        // argument is taken whatever it looks like: in "--scene --headless" the scene name is
        // "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.errors.push_back(a + " needs a value");
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
            o.drawOnlyScreenshots = true;
        } else if (a == "--autoplay") {
            r.autoplay = true;
        } else if (a == "--scene") {
            if (value(v)) {
                if (FindStandaloneScene(v))
                    r.firstScene = v;
                else
                    r.errors.push_back("--scene takes one of " + StandaloneSceneNames() + ", not '" + v +
                                       "'");
            }
        } else if (a == "--help" || a == "-h") {
            r.showHelp = true;
        } else if (a == "--frames") {
            if (value(v) && (!ParseNumber(v, o.maxFrames) || o.maxFrames <= 0))
                r.errors.push_back("--frames takes a whole number above 0, not '" + v + "'");
        } else if (a == "--data-dir") {
            if (value(v)) {
                // An empty folder would quietly mean the user's real data folder.
                if (v.empty())
                    r.errors.push_back("--data-dir takes a folder, not an empty text");
                else
                    o.dataDir = v;
            }
        } else if (a == "--time-scale") {
            // from_chars also reads "inf" and "nan", and a NaN would pass the test for below 0,
            // hence isfinite.
            if (value(v) && (!ParseNumber(v, o.timeScale) || !std::isfinite(o.timeScale) || o.timeScale < 0))
                r.errors.push_back("--time-scale takes a number of 0 or more, not '" + v + "'");
        } else if (a == "--screenshots") {
            if (value(v)) o.screenshotsDir = v;
        } else if (a == "--ad-script") {
            // The result can be dropped: a missing value is already in errors, and an empty script
            // name means the default.
            value(r.adScript);
        } else if (a == "--script") {
            if (value(v)) o.scriptFile = v;
        } else if (a == "--size") {
            if (value(v)) {
                const auto x = v.find('x');
                int w = 0, h = 0;
                // The npos test must come first, since the substr calls rely on a real position.
                // "1280x720" splits at 4 into 1280 and 720; "1280x720x2" fails because "720x2" is
                // not a whole number.
                if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                    !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
                    r.errors.push_back("--size takes WIDTHxHEIGHT in pixels, like 1280x720, not '" + v + "'");
                else {
                    o.width = w;
                    o.height = h;
                }
            }
        } else {
            r.errors.push_back("unknown option '" + a + "'");
        }
    }
    return r;
}

} // namespace app
