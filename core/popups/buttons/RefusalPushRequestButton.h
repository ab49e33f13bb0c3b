#pragma once
#include "core/popups/buttons/AbstractPushRequestButton.h"

namespace core {

// Refuses: reports Refuse, closes.
class RefusalPushRequestButton : public AbstractPushRequestButton {
protected:
    void ButtonAction() override {
        LogPushAction(CrPushRateEventsGroup::ActionType::Refuse);
        AbstractPushRequestButton::ButtonAction();
    }
};

} // namespace core
