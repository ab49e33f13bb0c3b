#pragma once
#include "core/popups/buttons/AbstractPushRequestButton.h"

namespace core {

// Refuses: reports Refuse, closes. A push popup reports the refusal itself when it goes without an answer.
class RefusalPushRequestButton : public AbstractPushRequestButton {
protected:
    void ButtonAction() override {
        if (!EnclosingRequest()) LogPushAction(CrPushRateEventsGroup::ActionType::Refuse);
        AbstractPushRequestButton::ButtonAction();
    }
};

} // namespace core
