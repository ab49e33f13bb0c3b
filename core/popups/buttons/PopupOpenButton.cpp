/*
 * A press shows the popup chosen at construction through the manager taken at injection; before
 * injection it does nothing.
 */
#include "core/popups/buttons/PopupOpenButton.h"

#include "core/popups/PopupManager.h"
#include "engine/Container.h"

namespace core {

void PopupOpenButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _popupManager = &container.Resolve<PopupManager>();
}

void PopupOpenButton::ButtonAction() {
    if (_popupManager) _popupManager->ShowPopup(_popupId);
}

} // namespace core
