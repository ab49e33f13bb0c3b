#pragma once
#include "core/ui/AbstractDebugActivationButton.h"
#include "engine/Trackable.h"
#include "frontend/debug/DebugPanel.h"

namespace frontend {

class DebugPanel;

// The hidden corner control: each activation puts the panel on screen or takes it off, and the choice is
// remembered. Without a linked panel it does nothing.
class DebugPanelActivationButton : public core::AbstractDebugActivationButton {
public:
    void SetPanel(DebugPanel* panel);

protected:
    void Activation() override;

private:
    engine::Ref<DebugPanel> _panel;
};

} // namespace frontend
