#pragma once
#include "core/ui/AbstractButton.h"

namespace frontend {

class PopupRate;

// One smile of the rate popup: it hands itself to the popup, which knows what its place means.
class PopupRateSmile : public core::AbstractButton {
public:
    void SetPopup(PopupRate* popup) { _popup = popup; }

protected:
    void ButtonAction() override;

private:
    PopupRate* _popup = nullptr; // the popup this smile belongs to: they go together
};

// The note's send button.
class PopupRateSendButton : public core::AbstractButton {
public:
    void SetPopup(PopupRate* popup) { _popup = popup; }

protected:
    void ButtonAction() override;

private:
    PopupRate* _popup = nullptr;
};

} // namespace frontend
