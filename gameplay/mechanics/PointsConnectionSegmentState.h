/*
 * Names the stages of a point, by which its look is picked.
 */
#pragma once

namespace gameplay {

enum class PointsConnectionSegmentState {
    None = 0,
    Inactive = 1,
    WaitingForConnect = 2,
    Connected = 3,
};

} // namespace gameplay
