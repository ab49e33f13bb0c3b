#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"
#include "frontend/debug/AbstractDebugModule.h"
#include "frontend/debug/AbstractScrollableObject.h"
#include "frontend/debug/ScrollRectBuilder.h"

namespace frontend {

class AbstractDebugModule;

// The right side of the panel: the shown module's title and its rows in a scroll view.
class DebugModuleView : public engine::Component {
public:
    void Setup(engine::ScrollView& scrollView, engine::Label& title);
    // Nothing for the module already shown (its scroll position stays).
    void Show(AbstractDebugModule& module);
    void Hide();
    AbstractDebugModule* CurrentModule() const { return _currentModule.Get(); }
    ScrollRectBuilder& ScrollRect() { return _scrollRectBuilder; }
    std::string Title() const;

private:
    ScrollRectBuilder _scrollRectBuilder;
    engine::Ref<engine::Label> _moduleTitleLabel;
    engine::Ref<AbstractDebugModule> _currentModule;
};

// The left side of the panel: one button per module.
class ModulesListScrollableObject : public AbstractScrollableObject {
public:
    void Setup(engine::ScrollView& scrollView) { _scrollRectBuilder.Attach(scrollView); }
    ScrollRectBuilder& ScrollRect() { return _scrollRectBuilder; }

protected:
    engine::GameObject* RootObject() override {
        auto* view = _scrollRectBuilder.View();
        return view ? &view->Content() : nullptr;
    }

private:
    ScrollRectBuilder _scrollRectBuilder;
};

} // namespace frontend
