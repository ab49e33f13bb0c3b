/*
 * Gathers a store button's services at injection and hands each click to the link services,
 * passing the log line and the subclass's transition as the step to run once the link is allowed.
 */
#include "frontend/menu/StoreLinkButton.h"

#include "core/debug/IDebugService.h"
#include "core/install/InstallerEnvironment.h"
#include "core/internet/LostInternetMessage.h"
#include "core/parental/ParentalControlShowMode.h"
#include "engine/Container.h"

namespace frontend {

void StoreLinkButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _debugService = container.TryResolve<core::IDebugService>();
    _links.Inject(container);
    _environment = core::InstallerEnvironment(container);
}

void StoreLinkButton::ButtonAction() {
    _links.Run(
        *this, core::ParentalControlSettings::AppParentalControlShowMode,
        [this] {
            // Logging is optional: without a debug service the transition runs all the same.
            if (_debugService) _debugService->Log(LogLine(), engine::Color{0, 1, 0});
            Transition();
        },
        {}, core::LostInternetMessage::transition);
}

} // namespace frontend
