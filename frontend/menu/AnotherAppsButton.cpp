/*
 * Opens the publisher's store address on Android and iOS; on other platforms the transition does
 * nothing.
 */
#include "frontend/menu/AnotherAppsButton.h"

#include "core/ui/ServicesIds.h"

namespace frontend {

void AnotherAppsButton::Transition() {
    const auto platform = Environment().platform;
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)
        Links().Open(core::ServicesIds::PublucherURL());
}

} // namespace frontend
