#pragma once
#include "engine/Component.h"
#include "engine/device/DeviceServices.h"

namespace core {

// Keeps its object only in debug builds: when the object wakes it is switched on exactly in a debug build.
class DebugBuildObject : public engine::Component {
public:
    explicit DebugBuildObject(bool isDebugBuild = engine::DeviceServices::IsDebugBuild())
        : _isDebugBuild(isDebugBuild) {}

protected:
    void Awake() override;

private:
    bool _isDebugBuild;
};

} // namespace core
