#pragma once
#include "core/device/DeviceInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/render/CameraAnchor.h"

namespace core {

// Sits next to a camera anchor and moves it out of the unsafe margins: the anchor's offset becomes its
// authored offset plus the safe-area inset on the anchor's side, again whenever the safe area changes or the
// anchor gets a camera. An anchor without a camera is left as it is until it gets one.
class SafeAreaAnchor : public engine::Component {
public:
    explicit SafeAreaAnchor(DeviceInfo& deviceInfo) : _deviceInfo(deviceInfo) {}

    bool OffsetX() const { return _offsetX; }
    void SetOffsetX(bool on);
    bool OffsetY() const { return _offsetY; }
    void SetOffsetY(bool on);
    // The anchor's offset when this component woke: what the safe-area inset is added to.
    engine::Vec2 StartOffset() const { return _startOffset; }

    virtual void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;
    void LateUpdate() override;

private:
    DeviceInfo& _deviceInfo;
    bool _offsetX = true;
    bool _offsetY = true;
    engine::Vec2 _startOffset{};
    engine::Ref<engine::CameraAnchor> _anchor;
    bool _initialized = false;
    engine::Subscription _safeAreaChange;
    engine::Subscription _cameraSet;
};

} // namespace core
