/*
 * Forwards a line to the engine log only when the caller's platform argument is IPhonePlayer; the
 * device is not asked.
 */
#include "core/debug/IosNativeDebug.h"

#include "engine/Log.h"

namespace core {

void IosNativeDebug::Log(std::string_view message, engine::RuntimePlatform platform) {
    if (platform == engine::RuntimePlatform::IPhonePlayer) NativeLog(message);
}

void IosNativeDebug::NativeLog(std::string_view message) {
    engine::LogInfo("IosNativeDebug", message);
}

} // namespace core
