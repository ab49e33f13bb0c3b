/*
 * Turns each level id into a debug button. The handlers use the level changer found by Inject at
 * the moment of the tap, not when the button is made.
 */
#include "frontend/debug/ScenesDebugModule.h"

#include "core/scenes/LevelChanger.h"
#include "core/scenes/LevelId.h"
#include "core/utils/EnumUtil.h"
#include "engine/Container.h"
#include "frontend/debug/DebugPanel.h"

namespace frontend {

void ScenesDebugModule::Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) {
    AbstractDebugModule::Inject(panel, factory, container);
    _levelChanger = container.TryResolve<core::LevelChanger>();
}

void ScenesDebugModule::InitInner() {
    for (core::LevelId level : core::utils::EnumUtil::GetValues<core::LevelId>())
        CreateButton(std::string(core::LevelName(level)), [this, level] {
            // Without a level changer the tap loads nothing but still closes the panel.
            if (_levelChanger) _levelChanger->StartLoadLevel(level, false);
            if (_debugPanel) _debugPanel->SetState(false);
        });
}

} // namespace frontend
