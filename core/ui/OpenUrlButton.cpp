/*
 * A click places Transition behind the gate and the check, so the address is read when they pass,
 * not at the click.
 */
#include "core/ui/OpenUrlButton.h"

#include "core/internet/IInternetConnection.h"

namespace core {

void OpenUrlButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _links.Inject(container);
}

void OpenUrlButton::ButtonAction() {
    _links.Run(
        *this, ParentalControlShowMode::Krt, [this] { Transition(); }, {}, LostInternetMessage::none);
}

void OpenUrlButton::Transition() {
    _links.Open(_url);
}

} // namespace core
