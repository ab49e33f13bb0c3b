#pragma once
#include "engine/Math.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Scripted input for headless runs and play-tests. One command a line; '#' starts a comment.
//   <when> <command> [arguments]
// <when> is a frame number ("120") or a time in unscaled seconds since the start ("2.5s"); a line may not
// come before the last earlier line given in the same unit.
// Points are screen pixels ("640 360") or world units through the main camera ("world 1.5 -2").
//   tap P                    press, and release on the next frame
//   press P [finger]         finger down (finger 0 when left out)
//   move P [finger]
//   release P [finger]
//   drag P1 P2 FRAMES        press at P1, move over FRAMES frames, release at P2 ("world" before P1 covers
//   P2) key NAME                 press and release a key: escape, back, space, return, or an SDL key name
//   type TEXT                the text typed into an open keyboard (UTF-8, no spaces; \s types one)
//   pause | resume           the app goes to the background and comes back
//   screenshot NAME          a PNG named NAME in the screenshots folder
//   quit
struct ScriptPoint {
    bool world = false;
    Vec2 position;
};

struct ScriptCommand {
    enum class Kind { Tap, Press, Move, Release, Drag, Key, Type, Pause, Resume, Screenshot, Quit };
    long long frame = -1; // set when the line gave a frame
    double seconds = -1;  // set when the line gave a time
    Kind kind = Kind::Quit;
    ScriptPoint point;
    ScriptPoint to;
    int finger = 0;
    int frames = 1;
    std::string text; // key name, typed text or screenshot name
    int line = 0;
};

struct InputScript {
    // Bounds on what a script may ask for: far beyond any play-test, well short of exhausting memory.
    static constexpr std::size_t MaxFileBytes = 1 << 20;
    static constexpr int MaxDragFrames = 60 * 60 * 10; // ten minutes at 60 frames a second
    static constexpr int MaxFinger = 9;

    std::vector<ScriptCommand> commands;
    std::vector<std::string> errors; // "line N: ..." for every line that was not understood

    static InputScript Parse(std::string_view text);
    static std::optional<InputScript> Load(const std::filesystem::path& file);
};

} // namespace engine
