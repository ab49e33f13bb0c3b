/*
 * Hands a press to the popup given through SetPopupPushRequest, whose Confirm deals with the
 * agreement; with no popup set, a press does nothing.
 */
#pragma once
#include "core/popups/PopupPushRequest.h"
#include "core/ui/AbstractButton.h"

namespace core {

// The yes of PopupPushRequest.
class PopupPushRequestYesButton : public AbstractButton {
public:
    void SetPopupPushRequest(PopupPushRequest& popup) { _popupPushRequest = &popup; }

protected:
    void ButtonAction() override {
        if (auto* popup = _popupPushRequest.Get()) popup->Confirm();
    }

private:
    engine::Ref<PopupPushRequest> _popupPushRequest;
};

} // namespace core
