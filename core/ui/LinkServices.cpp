/*
 * Carries a link through up to three borrowed services: the gate receives a closure, the closure
 * starts the connection check, and the check picks one of the caller's actions. Opening the
 * address is a separate call that the success action is expected to make. Gate and Check offer the
 * first two steps singly.
 */
#include "core/ui/LinkServices.h"

#include "core/internet/IInternetConnection.h"
#include "core/parental/IParentalControl.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Trackable.h"
#include "engine/device/DeviceServices.h"

#include <memory>
#include <string>

namespace core {

void LinkServices::Inject(engine::Container& container) {
    // A service that does not resolve leaves its pointer as it was, so one set by hand earlier
    // survives. Device services bound directly win over the engine's.
    if (auto* gate = container.TryResolve<IParentalControl>()) _parentalControl = gate;
    if (auto* check = container.TryResolve<IInternetConnection>()) _internetCheck = check;
    if (auto* device = container.TryResolve<engine::DeviceServices>())
        _urlOpener = &device->Urls();
    else if (auto* engine = container.TryResolve<engine::Engine>())
        _urlOpener = &engine->Device().Urls();
}

void LinkServices::Gate(const engine::Trackable& owner, ParentalControlShowMode showMode,
                        std::function<void()> action) {
    if (!_parentalControl) {
        engine::LogWarning("Links", "no parental gate is bound; the link stays closed");
        return;
    }
    // The token is captured instead of `owner`, since the reference may dangle by the time the
    // gate answers.
    _parentalControl->ControlTransition(
        [life = owner.LifeToken(), action = std::move(action)] {
            if (!life.expired() && action) action();
        },
        showMode);
}

void LinkServices::Check(const engine::Trackable& owner, std::function<void()> onSuccess,
                         std::function<void()> onFail, LostInternetMessage lostInternetMessage) {
    if (owner.LifeToken().expired()) return;
    if (!_internetCheck) {
        if (onSuccess) onSuccess();
        return;
    }
    // The check runs the actions inside the call, so the owner is still alive for them.
    _internetCheck->CheckConnection(std::move(onSuccess), std::move(onFail), lostInternetMessage);
}

// The check pointer is copied now, so replacing the service later does not affect a pending link.
// Capturing `this` would be wrong, because this object can be a member of the button that dies.
void LinkServices::Run(const engine::Trackable& owner, ParentalControlShowMode showMode,
                       std::function<void()> onSuccess, std::function<void()> onFail,
                       LostInternetMessage lostInternetMessage) {
    // Only application services are captured: the gate may answer after the owner is gone.
    Gate(owner, showMode,
         [check = _internetCheck, onSuccess = std::move(onSuccess), onFail = std::move(onFail),
          lostInternetMessage] {
             if (!check) {
                 if (onSuccess) onSuccess();
                 return;
             }
             // Captures are const in this closure, so the actions are copied, not moved.
             check->CheckConnection(onSuccess, onFail, lostInternetMessage);
         });
}

bool LinkServices::Open(std::string_view url) {
    if (!_urlOpener) {
        engine::LogWarning("Links", "no link opener; " + std::string(url) + " not opened");
        return false;
    }
    return _urlOpener->Open(url);
}

} // namespace core
