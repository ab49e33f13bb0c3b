#pragma once
#include "frontend/debug/AbstractDebugButton.h"
#include "frontend/debug/AbstractDebugModule.h"
#include "frontend/debug/DebugPanel.h"

namespace frontend {

class AbstractDebugModule;
class DebugPanel;

// A row of the module list: its label is the module's name; a click shows the module; it is painted
// ActiveColor while its module is shown.
class DebugModuleButton : public AbstractDebugButton {
public:
    static constexpr engine::Color ActiveColor{0.85f, 1.0f, 0.66f, 1.0f};
    static constexpr engine::Color InactiveColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Bind(DebugPanel& panel, AbstractDebugModule& module);
    virtual void Click();
    AbstractDebugModule* Module() const { return _debugModule.Get(); }
    engine::Color Color() const;

protected:
    void ButtonAction() override { Click(); }

private:
    engine::Ref<AbstractDebugModule> _debugModule;
    engine::Ref<DebugPanel> _panel;
};

} // namespace frontend
