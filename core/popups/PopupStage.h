#pragma once
#include "engine/Math.h"

namespace core {

// Where popups live and how the popup camera sees them. Far from every scene camera, so only the popup
// camera draws them. The camera keeps the reference height on screen (15.36 units), so popups built for a
// 4:3 screen (20.48 units wide) fit every landscape screen; wider screens only show more at the sides.
struct PopupStage {
    static constexpr engine::Vec3 Place{-10000.0f, 0.0f, 0.0f};
    static constexpr float CameraZ = -10.0f;
    static constexpr float DummyZ = 95.0f;      // behind the deepest popup
    static constexpr float CameraDepth = 50.0f; // above the scenes, below the load screen
    static constexpr float OrthographicSize = 7.68f;
    static constexpr int ReferenceWidth = 2048;
    static constexpr int ReferenceHeight = 1536;
    static constexpr float VisibleHeight = OrthographicSize * 2;
    static constexpr float SafeWidth = VisibleHeight * 4.0f / 3.0f;
};

} // namespace core
