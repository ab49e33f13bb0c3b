/*
 * Swaps the shown module: the old one is hidden, the title and scroll area are prepared for the
 * new one, and then it is shown.
 */
#include "frontend/debug/DebugModuleView.h"

#include "engine/GameObject.h"
#include "frontend/debug/AbstractDebugModule.h"

namespace frontend {

void DebugModuleView::Setup(engine::ScrollView& scrollView, engine::Label& title) {
    _scrollRectBuilder.Attach(scrollView);
    _moduleTitleLabel = engine::Ref<engine::Label>(title);
}

void DebugModuleView::Show(AbstractDebugModule& module) {
    if (_currentModule.Get() == &module) return;
    if (AbstractDebugModule* current = _currentModule.Get()) current->Hide();
    if (engine::Label* title = _moduleTitleLabel.Get()) title->SetText(module.ModuleName());
    // The scroll area is cleared and sized to the new module's height before Show, so the module
    // starts in a fresh area.
    _scrollRectBuilder.Reset();
    _scrollRectBuilder.Rebuild(module.GetHeight());
    _currentModule = engine::Ref<AbstractDebugModule>(module);
    module.Show();
    Owner().SetActive(true);
}

void DebugModuleView::Hide() {
    if (AbstractDebugModule* current = _currentModule.Get()) current->Hide();
    // Forgetting the module lets a later Show of the same one get past the early return.
    _currentModule.Reset();
    Owner().SetActive(false);
}

std::string DebugModuleView::Title() const {
    const engine::Label* title = _moduleTitleLabel.Get();
    return title ? title->Text() : std::string();
}

} // namespace frontend
