/*
 * Shared base of the push-request buttons: injection fetches the popup manager and, when bound,
 * the analytics sender. The derived buttons log their answer only when EnclosingRequest finds no
 * popup, and use ButtonAction here to close.
 */
#include "core/popups/buttons/AbstractPushRequestButton.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/popups/PopupManager.h"
#include "core/popups/PopupPushRequest.h"
#include "engine/Container.h"
#include "engine/GameObject.h"

namespace core {

void AbstractPushRequestButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _popupManager = &container.Resolve<PopupManager>();
    _analytics = container.TryResolve<BaseEventsSender>();
}

void AbstractPushRequestButton::ButtonAction() {
    if (_popupManager) _popupManager->ClosePopup();
}

// Searches the parents on each call; null means the button stands outside a push popup.
PopupPushRequest* AbstractPushRequestButton::EnclosingRequest() const {
    return Owner().GetComponentInParent<PopupPushRequest>();
}

void AbstractPushRequestButton::LogPushAction(CrPushRateEventsGroup::ActionType action) {
    if (_analytics) _analytics->PushRateEventsGroup().LogPushAction(action);
}

} // namespace core
