#pragma once
#include "engine/Engine.h"

#include <string>
#include <vector>

namespace app {

struct ParsedArgs {
    engine::EngineOptions options;
    bool showHelp = false;
    bool autoplay = false;
    // A standalone scene to start in instead of the start-up windows; empty: the start-up windows.
    std::string firstScene;
    std::string adScript; // the stand-in advert network's script, if any
    std::vector<std::string> errors;
};

// --headless, --frames N, --data-dir DIR, --time-scale X, --screenshots DIR, --script FILE, --size WxH,
// --autoplay, --scene NAME, --ad-script FILE, --help. Headless runs draw only the frames a screenshot is
// taken of.
ParsedArgs ParseArgs(const std::vector<std::string>& args);
std::string Usage();

} // namespace app
