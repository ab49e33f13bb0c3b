#pragma once

namespace core {

// How the screen is turned, with the values the rest of the system stores and compares. `Unknown` is the
// value before anything has looked at the screen.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
};

} // namespace core
