/*
 * Holds three debug modules: level buttons, popup buttons and a small counter. The first two look
 * up their services in Inject and test them again at each tap. The counter needs no service, so it
 * has only InitInner and keeps its number in the module itself.
 */
#include "frontend/debug/SimpleDebugModules.h"

#include "core/popups/PopupManager.h"
#include "core/scenes/LevelChanger.h"
#include "core/scenes/LevelId.h"
#include "core/utils/EnumUtil.h"
#include "engine/Container.h"
#include "frontend/debug/AbstractDebugButton.h"
#include "frontend/debug/DebugPanel.h"
#include "frontend/debug/PopupsDefaultParams.h"

namespace frontend {

void ScenesDebugModule::Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) {
    AbstractDebugModule::Inject(panel, factory, container);
    _levelChanger = container.TryResolve<core::LevelChanger>();
}

void ScenesDebugModule::InitInner() {
    for (core::LevelId level : core::utils::EnumUtil::GetValues<core::LevelId>())
        CreateButton(std::string(core::LevelName(level)), [this, level] {
            // The level is captured by value, so each button keeps its own after the loop has
            // moved on.
            if (_levelChanger) _levelChanger->StartLoadLevel(level, false);
            if (_debugPanel) _debugPanel->SetState(false);
        });
}

void PopupsDebugModule::Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) {
    AbstractDebugModule::Inject(panel, factory, container);
    _popupManager = container.TryResolve<core::PopupManager>();
    _params = container.TryResolve<PopupsDefaultParams>();
}

void PopupsDebugModule::InitInner() {
    for (core::PopupId popup : core::utils::EnumUtil::GetValues<core::PopupId>())
        CreateButton(core::PopupIdName(popup), [this, popup] {
            if (_popupManager) {
                // Starts empty and is overwritten only when the table exists and has an entry for
                // this popup.
                core::PopupArgs args;
                if (_params)
                    if (auto found = _params->Params.find(popup); found != _params->Params.end()) args = found->second;
                _popupManager->ShowPopup(popup, {}, std::move(args));
            }
            if (_debugPanel) _debugPanel->SetState(false);
        });
}

void CustomExampleModule::InitInner() {
    // The label shows the current value from the start and is kept as a Ref, because both buttons
    // rewrite it later.
    _label = engine::Ref<DebugLabel>(CreateLabel("", std::to_string(_value)));
    CreateButton("+1", [this] { IncValue(); });
    CreateButton("-1", [this] { DecValue(); });
}

void CustomExampleModule::IncValue() {
    ++_value;
    // If the label is gone the number still changes, and only the text update is skipped.
    if (auto* l = _label.Get()) l->SetText(std::to_string(_value));
}

void CustomExampleModule::DecValue() {
    --_value;
    if (auto* l = _label.Get()) l->SetText(std::to_string(_value));
}

} // namespace frontend
