/*
 * Ties a list row to its module by events: a tap asks the panel's view to show the module, and the
 * colour follows OnShow and OnHide, so it also changes when another row takes over or the panel
 * closes.
 */
#include "frontend/debug/DebugModuleButton.h"

#include "engine/render/TextureRenderer.h"
#include "frontend/debug/AbstractDebugModule.h"
#include "frontend/debug/DebugModuleView.h"
#include "frontend/debug/DebugPanel.h"

namespace frontend {

void DebugModuleButton::Bind(DebugPanel& panel, AbstractDebugModule& module) {
    _panel = engine::Ref<DebugPanel>(panel);
    _debugModule = engine::Ref<AbstractDebugModule>(module);
    SetLabel(module.ModuleName());
    module.OnShow.Subscribe(*this, [this] {
        if (auto* image = _image.Get()) image->SetColor(ActiveColor);
    });
    module.OnHide.Subscribe(*this, [this] {
        if (auto* image = _image.Get()) image->SetColor(InactiveColor);
    });
}

void DebugModuleButton::Click() {
    // Either reference may be empty by the time of a tap, which then does nothing.
    DebugPanel* panel = _panel.Get();
    AbstractDebugModule* module = _debugModule.Get();
    if (panel && module) panel->ModuleView().Show(*module);
}

engine::Color DebugModuleButton::Color() const {
    const auto* image = _image.Get();
    return image ? image->GetColor() : InactiveColor;
}

} // namespace frontend
