/*
 * Turns the device's safe area into a scaled rectangle and then into offsets for camera anchors.
 * The zone functions take the raw rectangle and shrink its side insets by orientation;
 * GetCurrentOffset reads the rectangle stored in DeviceInfo, so it depends on that shared data
 * being current. GetOffsetX and GetOffsetY pick the near or far inset and its sign from the anchor
 * point, and Round makes the result a whole number.
 */
#include "core/device/SafeAreaUtils.h"

#include "core/device/DeviceInfo.h"
#include "engine/device/DeviceServices.h"

#include <climits>
#include <cmath>

namespace core {

engine::Rect SafeAreaUtils::GetDefaultSafeAreaZone(const engine::DeviceServices& device) {
    const SDL_Rect s = device.SafeArea();
    return {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.w),
            static_cast<float>(s.h)};
}

engine::Rect SafeAreaUtils::GetSafeAreaZone(const engine::DeviceServices& device) {
    return GetSafeAreaZoneScaled(GetSafeAreaZoneRaw(device),
                                 static_cast<float>(DeviceInfo::UsableScreen(device).width));
}

// Works on insets, not on the rectangle's width, so each side scales separately. In LandscapeLeft,
// a 2000-pixel screen with x 100 and width 1800 has insets of 100 and 100; they become 90 and 30,
// giving x 90 and width 1880. Top and height pass through unchanged.
engine::Rect SafeAreaUtils::GetSafeAreaZoneScaled(const engine::Rect& raw, float screenWidth) {
    float left = 1, right = 1;
    switch (DeviceInfo::ScreenOrientation()) {
    case ScreenOrientation::LandscapeLeft:
        left = SafeAreaUpScale;
        right = SafeAreaDownScale;
        break;
    case ScreenOrientation::LandscapeRight:
        left = SafeAreaDownScale;
        right = SafeAreaUpScale;
        break;
    default:
        break;
    }
    const float leftInset = raw.x;
    const float rightInset = screenWidth - raw.x - raw.width;
    return {left * leftInset, raw.y, screenWidth - (left * leftInset + right * rightInset), raw.height};
}

Vector2Int SafeAreaUtils::GetCurrentOffset(const engine::CameraAnchor& anchor,
                                           const engine::DeviceServices& device) {
    const engine::Camera* camera = anchor.AnchorCamera();
    if (!camera) return {};
    const engine::ScreenInfo screenInfo = DeviceInfo::UsableScreen(device);
    const engine::Vec2 screen{static_cast<float>(screenInfo.width), static_cast<float>(screenInfo.height)};
    const engine::Rect visible = camera->VisibleWorldRect();
    const engine::Vec2 extents{visible.width, visible.height};
    const engine::Rect safeArea = DeviceInfo::SafeArea();
    return {GetOffsetX(anchor.GetAnchorPoint(), safeArea, screen, extents),
            GetOffsetY(anchor.GetAnchorPoint(), safeArea, screen, extents)};
}

int SafeAreaUtils::GetOffsetX(engine::AnchorPoint anchorPoint, const engine::Rect& safeArea,
                              engine::Vec2 screen, engine::Vec2 screenExtents) {
    switch (anchorPoint) {
    case engine::AnchorPoint::LowerLeft:
    case engine::AnchorPoint::MiddleLeft:
    case engine::AnchorPoint::UpperLeft:
        return GetOffset(safeArea.x, screen.x, screenExtents.x);
    case engine::AnchorPoint::LowerRight:
    case engine::AnchorPoint::MiddleRight:
    case engine::AnchorPoint::UpperRight:
        // Negative moves a right-hand anchor inward, to the left; centre points fall to the
        // default and stay put.
        return -GetOffset(safeArea.x, screen.x, screenExtents.x, safeArea.width);
    default:
        return 0;
    }
}

int SafeAreaUtils::GetOffsetY(engine::AnchorPoint anchorPoint, const engine::Rect& safeArea,
                              engine::Vec2 screen, engine::Vec2 screenExtents) {
    switch (anchorPoint) {
    case engine::AnchorPoint::LowerLeft:
    case engine::AnchorPoint::LowerCenter:
    case engine::AnchorPoint::LowerRight:
        // The rectangle counts down from the top, so the bottom margin is the far-side inset, and
        // a positive offset lifts the anchor.
        return GetOffset(safeArea.y, screen.y, screenExtents.y, safeArea.height);
    case engine::AnchorPoint::UpperLeft:
    case engine::AnchorPoint::UpperCenter:
    case engine::AnchorPoint::UpperRight:
        return -GetOffset(safeArea.y, screen.y, screenExtents.y);
    default:
        return 0;
    }
}

// Both offsets are computed in float in the written order, so halves land where the layouts expect them.
int SafeAreaUtils::GetOffset(float position, float screenScale, float screenExtentsScale,
                             float safeAreaScale) {
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(screenScale > 0)) return 0;
    return Round(screenExtentsScale * 100.0f * (1.0f - (position + safeAreaScale) / screenScale));
}

int SafeAreaUtils::GetOffset(float position, float screenScale, float screenExtentsScale) {
    if (!(screenScale > 0)) return 0;
    // For example, 90 of 2000 pixels with 20 world units visible gives 0.045 × 20 × 100 = 90.
    return Round(position / screenScale * screenExtentsScale * 100.0f);
}

int SafeAreaUtils::Round(float value) {
    if (!std::isfinite(value)) return 0;
    const double v = value;
    const double floor = std::floor(v);
    const double fraction = v - floor;
    double rounded = floor;
    // A half moves up from an odd floor: 2.5 gives 2, 3.5 gives 4, and -2.5, whose floor is -3,
    // gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1;
    // Clamped first, because converting an out-of-range double to int is undefined.
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

} // namespace core
