#pragma once
#include "core/analytics/CrPushRateEventsGroup.h"
#include "core/ui/AbstractButton.h"

namespace core {

class BaseEventsSender;
class PopupManager;

// A button of a push request that answers it and closes the popup; the answer goes to analytics when a
// sender is bound.
class AbstractPushRequestButton : public AbstractButton {
public:
    void Inject(engine::Container& container) override;

protected:
    void ButtonAction() override;
    void LogPushAction(CrPushRateEventsGroup::ActionType action);

private:
    PopupManager* _popupManager = nullptr; // application services: they outlive every popup
    BaseEventsSender* _analytics = nullptr;
};

} // namespace core
