#pragma once
#include "engine/Math.h"

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Cancelled };

// One thing a finger or the mouse did in a frame. Screen pixels, origin top left, y down.
struct PointerEvent {
    // The mouse is MouseId (-1). A finger gets the smallest id >= 0 that no other finger holds, from its down to
    // the end of the frame of its up, so the first finger of a touch is 0, a second one held with it 1.
    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    Vec2 position;
    Vec2 delta;         // since the pointer's previous event
    Vec2 startPosition; // where it began
    bool IsMouse() const { return id == MouseId; }

    static constexpr int MouseId = -1;
};

} // namespace engine
