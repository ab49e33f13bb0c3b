#pragma once
#include "engine/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"

namespace engine {
class DeviceServices;
}

namespace core {

struct Vector2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

// The safe area as rectangles and as camera-anchor offsets. Rects are screen pixels from the top-left
// corner; offsets are anchor pixels (100 per world unit).
struct SafeAreaUtils {
    // Shares of the side insets kept in landscape: the side the notch turns to keeps most of its inset.
    static constexpr float SafeAreaUpScale = 0.9f;
    static constexpr float SafeAreaDownScale = 0.3f;

    // The engine's safe area. It already counts from the top-left corner, as SDL does, so no flip is needed.
    static engine::Rect GetDefaultSafeAreaZone(const engine::DeviceServices& device);
    static engine::Rect GetSafeAreaZoneRaw(const engine::DeviceServices& device) {
        return GetDefaultSafeAreaZone(device);
    }
    // The raw zone with its side insets shrunk for the orientation DeviceInfo last saw.
    static engine::Rect GetSafeAreaZone(const engine::DeviceServices& device);
    static engine::Rect GetSafeAreaZoneScaled(const engine::Rect& raw, float screenWidth);

    // Moves an anchor at `anchor`'s point out of DeviceInfo's (scaled) safe-area margins; zero without a
    // camera.
    static Vector2Int GetCurrentOffset(const engine::CameraAnchor& anchor,
                                       const engine::DeviceServices& device);
    // Offsets for a point, a safe area, the screen's size in pixels and the world extents a camera shows.
    // A point outside the nine gets none.
    static int GetOffsetX(engine::AnchorPoint anchorPoint, const engine::Rect& safeArea, engine::Vec2 screen,
                          engine::Vec2 screenExtents);
    static int GetOffsetY(engine::AnchorPoint anchorPoint, const engine::Rect& safeArea, engine::Vec2 screen,
                          engine::Vec2 screenExtents);

    // The far-side inset, round(extents × 100 × (1 − (position + size) / screen)).
    static int GetOffset(float position, float screenScale, float screenExtentsScale, float safeAreaScale);
    // The near-side inset, round(position / screen × extents × 100).
    static int GetOffset(float position, float screenScale, float screenExtentsScale);

    // To the nearest integer, halves to the even one; 0 for what is not a finite number.
    static int Round(float value);
};

} // namespace core
