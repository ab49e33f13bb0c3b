/*
 * A press asks the manager taken at injection, or set by hand, to close the top popup; without one
 * it does nothing.
 */
#include "core/popups/buttons/PopupCloseButton.h"

#include "core/popups/PopupManager.h"
#include "engine/Container.h"

namespace core {

void PopupCloseButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _popupManager = &container.Resolve<PopupManager>();
}

void PopupCloseButton::ButtonAction() {
    if (_popupManager) _popupManager->ClosePopup();
}

} // namespace core
