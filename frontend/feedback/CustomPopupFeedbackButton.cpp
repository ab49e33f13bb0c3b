/*
 * Replaces only the internet check of the feedback button: offline it opens a chosen popup, online
 * it goes on to the base class's mail.
 */
#include "frontend/feedback/CustomPopupFeedbackButton.h"

#include "core/internet/LostInternetMessage.h"
#include "core/popups/PopupManager.h"
#include "engine/Container.h"

namespace frontend {

void CustomPopupFeedbackButton::Inject(engine::Container& container) {
    BaseFeedbackButon::Inject(container);
    _popupManager = container.TryResolve<core::PopupManager>();
}

void CustomPopupFeedbackButton::CheckInternet() {
    // The kind none belongs with the offline callback; passing transition here as well would ask
    // for the system's message on top of the popup.
    _links.Check(
        *this, [this] { Transition(); },
        [this] {
            if (_popupManager) _popupManager->ShowPopup(_customLostInternetPopupId);
        },
        core::LostInternetMessage::none);
}

} // namespace frontend
