#pragma once
#include "engine/device/DeviceServices.h"

namespace core {

// The running platform and the debug-build flag, taken once by the services that branch on them, so
// tests can give any pair. The desktop build runs as Android; Editor turns on the editor-only behaviour
// (coloured log lines).
struct RuntimeEnvironment {
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    bool isDebugBuild = false;

    bool IsEditor() const { return platform == engine::RuntimePlatform::Editor; }
    bool IsAndroid() const { return platform == engine::RuntimePlatform::Android; }

    static RuntimeEnvironment Of(const engine::DeviceServices& device) {
        return {device.Platform(), engine::DeviceServices::IsDebugBuild()};
    }
    // Without the device services: Android, and this build's own flag.
    static RuntimeEnvironment ThisBuild() {
        return {engine::RuntimePlatform::Android, engine::DeviceServices::IsDebugBuild()};
    }
};

} // namespace core
