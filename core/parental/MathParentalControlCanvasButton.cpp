/*
 * Hands a tapped answer to the addition gate. Inject replaces a gate given by Setup, and with no
 * gate a tap does nothing.
 */
#include "core/parental/MathParentalControlCanvasButton.h"

#include "core/parental/MathParentalControl.h"
#include "engine/Container.h"

namespace core {

void MathParentalControlCanvasButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _gate = container.TryResolve<MathParentalControl>();
}

void MathParentalControlCanvasButton::ButtonAction() {
    if (_gate) _gate->PickNumber(_answer);
}

} // namespace core
