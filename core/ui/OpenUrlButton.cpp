#include "core/ui/OpenUrlButton.h"

#include "core/ui/ILinkInternetCheck.h"

namespace core {

void OpenUrlButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _links.Inject(container);
}

void OpenUrlButton::ButtonAction() {
    _links.Run(
        *this, ParentalControlShowMode::Krt, [this] { Transition(); }, {}, ILinkInternetCheck::MessageNone);
}

void OpenUrlButton::Transition() {
    _links.Open(_url);
}

} // namespace core
