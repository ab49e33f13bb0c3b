#include "core/popups/buttons/SubmitPushRequestButton.h"

#include "engine/Container.h"

namespace core {

void SubmitPushRequestButton::Inject(engine::Container& container) {
    AbstractPushRequestButton::Inject(container);
    _pushController = container.TryResolve<IPushRequestConfirm>();
}

void SubmitPushRequestButton::ButtonAction() {
    LogPushAction(CrPushRateEventsGroup::ActionType::Agree);
    if (_pushController) _pushController->PushRequestConfirm();
    AbstractPushRequestButton::ButtonAction();
}

} // namespace core
