#pragma once
#include "engine/Math.h"

#include <vector>

namespace gameplay {

// The places where the items of a level stand, in order, in the local units of the gameplay object (the
// middle of the screen is 0, 0; the 4:3 middle of every screen spans about -6.6 to 6.6 by -5 to 5).
struct WaypointsPreset {
    std::vector<engine::Vec2> Waypoints;
};

} // namespace gameplay
