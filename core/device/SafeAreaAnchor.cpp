/*
 * Shifts a camera anchor by the safe-area inset while the component is enabled. Awake finds the
 * anchor and records its offset, OnEnable subscribes to the two events that can change the inset,
 * and both lead to Refresh, as do the setters and the first LateUpdate.
 */
#include "core/device/SafeAreaAnchor.h"

#include "core/device/SafeAreaUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace core {

void SafeAreaAnchor::SetOffsetX(bool on) {
    _offsetX = on;
    if (_anchor) Refresh();
}

void SafeAreaAnchor::SetOffsetY(bool on) {
    _offsetY = on;
    if (_anchor) Refresh();
}

void SafeAreaAnchor::Awake() {
    _anchor = Owner().GetComponent<engine::CameraAnchor>();
    if (!_anchor) {
        engine::LogWarning("SafeAreaAnchor", "'" + Owner().Name() + "' has no camera anchor to move");
        return;
    }
    _startOffset = _anchor->AnchorOffsetPixels();
    Refresh();
}

void SafeAreaAnchor::OnEnable() {
    _safeAreaChange = _deviceInfo.OnSafeAreaChange.Subscribe([this] { Refresh(); });
    if (engine::CameraAnchor* anchor = _anchor.Get())
        _cameraSet = anchor->CameraSet.Subscribe([this] { Refresh(); });
    Refresh();
}

void SafeAreaAnchor::OnDisable() {
    _safeAreaChange.Reset();
    _cameraSet.Reset();
}

void SafeAreaAnchor::LateUpdate() {
    // Once, after every object has woken and the cameras have their final sizes.
    if (_initialized) return;
    // Set even if Refresh finds no camera; the CameraSet subscription covers a later one.
    _initialized = true;
    Refresh();
}

void SafeAreaAnchor::Refresh() {
    engine::CameraAnchor* anchor = _anchor.Get();
    if (!anchor || !anchor->AnchorCamera()) return;
    const Vector2Int offset = SafeAreaUtils::GetCurrentOffset(*anchor, _deviceInfo.Device());
    // Adding to the recorded start offset, not the current one, keeps repeated refreshes from
    // accumulating.
    anchor->SetAnchorOffsetPixels({_startOffset.x + (_offsetX ? static_cast<float>(offset.x) : 0.0f),
                                   _startOffset.y + (_offsetY ? static_cast<float>(offset.y) : 0.0f)});
}

} // namespace core
