/*
 * Times a press from Presed to Action and, once it has lasted HoldSeconds, sets the shared
 * _enabled flag that lets later Actions reach Activation.
 */
#include "core/ui/AbstractDebugActivationButton.h"

#include "engine/World.h"

namespace core {

double AbstractDebugActivationButton::Now() const { return GetWorld().GetTime().unscaledTime; }

void AbstractDebugActivationButton::Presed() {
    if (!_enabled) _pressedDateTime = Now();
}

void AbstractDebugActivationButton::Action() {
    if (_debugBuild || _enabled) {
        Activation();
        return;
    }
    if (Now() - _pressedDateTime >= HoldSeconds) _enabled = true;
}

} // namespace core
