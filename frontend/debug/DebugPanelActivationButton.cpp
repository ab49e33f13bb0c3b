/*
 * Flips the panel through SetEnabled, so an open panel is closed, and its input block lifted,
 * first.
 */
#include "frontend/debug/DebugPanelActivationButton.h"

#include "frontend/debug/DebugPanel.h"

namespace frontend {

void DebugPanelActivationButton::SetPanel(DebugPanel* panel) { _panel = engine::Ref<DebugPanel>(panel); }

void DebugPanelActivationButton::Activation() {
    if (DebugPanel* panel = _panel.Get()) panel->SetEnabled(!panel->Enabled());
}

} // namespace frontend
