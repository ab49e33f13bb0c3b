#pragma once
#include "core/analytics/CrPushRateEventsGroup.h"
#include "core/ui/AbstractButton.h"

namespace core {

class BaseEventsSender;
class PopupManager;
class PopupPushRequest;

// A button of a push request that answers it and closes the popup; the answer goes to analytics when a
// sender is bound. Inside a PopupPushRequest the popup reports its own opening and answer, so the button
// leaves that to it: each is reported once.
class AbstractPushRequestButton : public AbstractButton {
public:
    void Inject(engine::Container& container) override;

protected:
    void ButtonAction() override;
    void LogPushAction(CrPushRateEventsGroup::ActionType action);
    // The push popup this button sits in, if it sits in one.
    PopupPushRequest* EnclosingRequest() const;

private:
    PopupManager* _popupManager = nullptr; // application services: they outlive every popup
    BaseEventsSender* _analytics = nullptr;
};

} // namespace core
