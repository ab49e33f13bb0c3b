/*
 * Fills the debug panel with a button for each popup id. Inject looks up the services, InitInner
 * makes the buttons, and the tap handlers read those pointers when they run.
 */
#include "frontend/debug/PopupsDebugModule.h"

#include "core/popups/PopupManager.h"
#include "core/utils/EnumUtil.h"
#include "engine/Container.h"
#include "frontend/debug/DebugPanel.h"
#include "frontend/debug/PopupsDefaultParams.h"

namespace frontend {

void PopupsDebugModule::Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) {
    AbstractDebugModule::Inject(panel, factory, container);
    _popupManager = container.TryResolve<core::PopupManager>();
    _params = container.TryResolve<PopupsDefaultParams>();
}

void PopupsDebugModule::InitInner() {
    for (core::PopupId popup : core::utils::EnumUtil::GetValues<core::PopupId>())
        CreateButton(core::PopupIdName(popup), [this, popup] {
            if (_popupManager) {
                // A popup without an entry in the table opens with default-constructed arguments.
                core::PopupArgs args;
                if (_params)
                    if (auto found = _params->Params.find(popup); found != _params->Params.end()) args = found->second;
                // The arguments are a copy of the table's entry, so moving them away leaves the
                // entry whole for the next tap.
                _popupManager->ShowPopup(popup, {}, std::move(args));
            }
            if (_debugPanel) _debugPanel->SetState(false);
        });
}

} // namespace frontend
