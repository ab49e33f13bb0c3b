/*
 * Passes a tap on to the popup the button was given, or does nothing without one.
 */
#include "frontend/rate/PopupRateSmile.h"

#include "frontend/rate/PopupRate.h"

namespace frontend {

void PopupRateSmile::ButtonAction() {
    if (_popup) _popup->Rate(*this);
}

void PopupRateSendButton::ButtonAction() {
    if (_popup) _popup->SendFeedbackButtonClick();
}

} // namespace frontend
