#include "core/popups/buttons/SubmitPushRequestButton.h"

#include "core/popups/PopupPushRequest.h"
#include "engine/Container.h"

namespace core {

void SubmitPushRequestButton::Inject(engine::Container& container) {
    AbstractPushRequestButton::Inject(container);
    _pushController = container.TryResolve<IPushRequestConfirm>();
}

void SubmitPushRequestButton::Start() {
    if (!EnclosingRequest()) LogPushAction(CrPushRateEventsGroup::ActionType::Open);
}

void SubmitPushRequestButton::ButtonAction() {
    // A push popup closed without its own confirmation would report a refusal after this agreement.
    PopupPushRequest* popup = EnclosingRequest();
    if (!popup) LogPushAction(CrPushRateEventsGroup::ActionType::Agree);
    if (_pushController) _pushController->PushRequestConfirm();
    if (popup)
        popup->Confirm();
    else
        AbstractPushRequestButton::ButtonAction();
}

} // namespace core
