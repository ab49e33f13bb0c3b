/*
 * Classifies the screen by diagonal and aspect ratio, and watches orientation and safe area. The
 * constructor fills the screen data once; after that each Tick polls the device, compares with the
 * stored values, and raises an event for what differs. Device type and aspect ratio are not
 * refreshed by Tick.
 */
#include "core/device/DeviceInfo.h"

#include "core/device/IOSIgnoreMuteButton.h"
#include "core/device/SafeAreaUtils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace core {

DeviceInfo::DeviceInfo(const engine::DeviceServices& device, OrientationSource orientation)
    : _device(device), _orientation(std::move(orientation)) {
    // Must be set before the first call below. The lambda holds the device by reference, so the
    // device has to outlive this object.
    if (!_orientation) _orientation = [&device] { return IOSIgnoreMuteButton::GetDeviceOrientation(device); };
    _screenData.deviceType = GetDeviceType();
    _screenData.aspectRatioRaw = GetDeviceAspectRatioFloat();
    _screenData.aspectRatio = GetDeviceAspectRatio();
    _screenData.isIphoneX = false;
    _screenData.orientation = _orientation();
}

// Width and height are replaced separately when not positive, so the aspect division never meets a
// zero.
engine::ScreenInfo DeviceInfo::UsableScreen(const engine::DeviceServices& device) {
    engine::ScreenInfo screen = device.Screen();
    if (screen.width <= 0) screen.width = engine::DeviceServices::DefaultScreen.width;
    if (screen.height <= 0) screen.height = engine::DeviceServices::DefaultScreen.height;
    return screen;
}

core::DeviceType DeviceInfo::GetDeviceType() const {
    const engine::ScreenInfo screen = UsableScreen(_device);
    // An unknown density (0, or anything not positive) makes the size in inches unbounded: a tablet.
    if (!(screen.dpi > 0)) return core::DeviceType::tablet;
    // sqrt(w² + h²) / dpi is the diagonal in inches; exact for whole pixels, so the edge stays at 6.9.
    const double w = screen.width, h = screen.height;
    // For example, 1200 by 1600 pixels has a diagonal of 2000: 5 inches at 400 dpi, a phone, but
    // 10 inches at 200 dpi, a tablet.
    const double inches = std::sqrt(w * w + h * h) / static_cast<double>(screen.dpi);
    return inches > TabletDiagonalInches ? core::DeviceType::tablet : core::DeviceType::phone;
}

float DeviceInfo::GetDeviceAspectRatioFloat() const {
    const engine::ScreenInfo screen = UsableScreen(_device);
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Longer side over shorter, so turning the device changes nothing: 1080 by 1920 and 1920 by
    // 1080 both give about 1.78.
    return w > h ? w / h : h / w;
}

core::DeviceAspectRatio DeviceInfo::GetDeviceAspectRatio() const {
    const float ratio = GetDeviceAspectRatioFloat();
    std::vector<AspectCoef> coefs;
    coefs.reserve(AspectRatios.size());
    for (const auto& [aspect, value] : AspectRatios)
        coefs.push_back({aspect, std::fabs(ratio - value)});
    // The smallest distance wins; on a tie the stable sort keeps the entry listed first in
    // AspectRatios.
    std::stable_sort(coefs.begin(), coefs.end(),
                     [](const AspectCoef& a, const AspectCoef& b) { return a.Coef < b.Coef; });
    return coefs.front().Aspect;
}

float DeviceInfo::GetDeviceAspectRatioFloat(core::DeviceAspectRatio aspect) {
    for (const auto& [member, value] : AspectRatios)
        if (member == aspect) return value;
    // Zero marks an aspect with no entry in the table.
    return 0;
}

void DeviceInfo::Tick() {
    // The orientation first: the scaled safe area depends on it.
    const core::ScreenOrientation orientation = _orientation();
    if (orientation != _screenData.orientation) {
        // Stored before the raise, so a listener that reads the screen data sees the new value.
        _screenData.orientation = orientation;
        OnScreenOrientationChange.Raise(orientation);
    }
    const engine::Rect scaled = SafeAreaUtils::GetSafeAreaZone(_device);
    if (scaled != _screenData.safeArea) {
        _screenData.safeArea = scaled;
        OnSafeAreaChange.Raise();
    }
    const engine::Rect raw = SafeAreaUtils::GetSafeAreaZoneRaw(_device);
    // Compared separately from the scaled area, so one Tick can raise OnSafeAreaChange twice, the
    // first time with the raw area not yet updated.
    if (raw != _screenData.safeAreaRaw) {
        _screenData.safeAreaRaw = raw;
        OnSafeAreaChange.Raise();
    }
}

} // namespace core
