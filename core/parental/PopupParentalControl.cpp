#include "core/parental/PopupParentalControl.h"

#include "core/popups/PopupManager.h"
#include "engine/Container.h"
#include "engine/Log.h"

namespace core {

void PopupParentalControl::Show() {
    auto* popupManager = _container.TryResolve<PopupManager>();
    if (!popupManager) {
        engine::LogWarning("ParentalControl", "no popup stack to ask the question in");
        return;
    }
    // A second request while the question is up asks in the same window, never in a second one.
    if (popupManager->LastPopupId() == PopupId::PopupParentControlAge) return;
    popupManager->ShowPopup(PopupId::PopupParentControlAge);
}

} // namespace core
