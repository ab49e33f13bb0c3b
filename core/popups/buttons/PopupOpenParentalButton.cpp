/*
 * Puts the parental gate, when one is bound, in front of the base button's press: the gate
 * receives a callback that opens the popup.
 */
#include "core/popups/buttons/PopupOpenParentalButton.h"

#include "core/parental/IParentalControl.h"
#include "engine/Container.h"

namespace core {

void PopupOpenParentalButton::Inject(engine::Container& container) {
    PopupOpenButton::Inject(container);
    _parentalControl = container.TryResolve<IParentalControl>();
}

void PopupOpenParentalButton::ButtonAction() {
    if (!_parentalControl) {
        PopupOpenButton::ButtonAction();
        return;
    }
    // The gate may answer after the button is gone.
    _parentalControl->ControlTransition(
        [self = engine::Ref<PopupOpenParentalButton>(this)] {
            // The qualified call runs the base opening; a plain ButtonAction would come back here
            // and ask the gate again.
            if (self) self->PopupOpenButton::ButtonAction();
        },
        ParentalControlSettings::AppParentalControlShowMode);
}

} // namespace core
