#pragma once
#include "engine/Event.h"
#include "frontend/debug/AbstractDebugButton.h"
#include "frontend/debug/AbstractLabel.h"
#include "frontend/debug/AbstractScrollableObject.h"
#include "frontend/debug/DebugBaseDropDown.h"

#include <functional>
#include <string>

namespace engine {
class Container;
}

namespace frontend {

class DebugBaseButton;
class DebugFactory;
class DebugPanel;

// One page of the panel: a name in the module list and rows in the module view. Init makes its container
// inside the view's content ("{name}Parent"), fills it (InitInner) and hides it.
class AbstractDebugModule : public AbstractScrollableObject {
public:
    engine::Event<> OnShow;
    engine::Event<> OnHide;

    // The panel, the widget maker and the services the module reads (those that are bound).
    virtual void Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container);
    virtual std::string ModuleName() const = 0;
    void Init();
    virtual float GetHeight() const { return ItemsHeight(); }
    virtual void Show();
    virtual void Hide();
    bool IsShown() const;
    engine::GameObject* Parent() const { return _parent.Get(); }

    DebugBaseButton& CreateButton(const std::string& label, std::function<void()> click);
    DebugBaseButton& CreateButton(std::function<std::string()> labelGetter, std::function<void()> click);
    DebugBaseDropDown& CreateDropDown(DebugBaseDropDown::Values values);
    DebugLabel& CreateLabel(const std::string& title, const std::string& text);
    DebugSeparatorLabel& CreateSeparator(const std::string& title);

protected:
    virtual void InitInner() = 0;
    engine::GameObject* RootObject() override { return _parent.Get(); }
    float RowWidth() const;

    DebugPanel* _debugPanel = nullptr;
    DebugFactory* _debugFactory = nullptr;
    engine::Ref<engine::GameObject> _parent;
};

} // namespace frontend
