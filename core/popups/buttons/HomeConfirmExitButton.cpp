/*
 * A press loads nothing by itself: it hands the ConfirmExit popup an action, and only running that
 * action prepares the exit and starts the level load inherited from LevelChangerButton.
 */
#include "core/popups/buttons/HomeConfirmExitButton.h"

#include "core/popups/IHomeExitPreparation.h"
#include "core/popups/PopupManager.h"
#include "engine/Container.h"

namespace core {

void HomeConfirmExitButton::Inject(engine::Container& container) {
    LevelChangerButton::Inject(container);
    _popupManager = &container.Resolve<PopupManager>();
    _exitPreparation = container.TryResolve<IHomeExitPreparation>();
}

void HomeConfirmExitButton::ButtonAction() {
    if (!_popupManager) return;
    // The popup outlives no scene, but the button may go before the confirm comes.
    PopupAction confirm = [self = engine::Ref<HomeConfirmExitButton>(this)] {
        if (!self) return;
        // Preparation comes first, because LoadLevel without a load screen asks the world for the
        // new scene within the same call.
        if (self->_exitPreparation) self->_exitPreparation->PrepareHomeExit();
        self->LoadLevel();
    };
    _popupManager->ShowPopup(PopupId::ConfirmExit, {}, PopupArgs(std::move(confirm)));
}

} // namespace core
