#include "frontend/debug/AbstractDebugModule.h"

#include "engine/World.h"
#include "frontend/debug/AbstractDebugButton.h"
#include "frontend/debug/DebugFactory.h"
#include "frontend/debug/DebugModuleView.h"
#include "frontend/debug/DebugPanel.h"

namespace frontend {

void AbstractDebugModule::Inject(DebugPanel& panel, DebugFactory& factory, engine::Container&) {
    _debugPanel = &panel;
    _debugFactory = &factory;
}

void AbstractDebugModule::Init() {
    if (!_parent && _debugPanel) {
        engine::GameObject& content = _debugPanel->ModuleTemplate();
        engine::GameObject& parent = GetWorld().CreateObject(ModuleName() + "Parent", &content.GetTransform());
        parent.SetLayer(content.Layer());
        parent.SetActive(true);
        _parent = engine::Ref<engine::GameObject>(parent);
    }
    InitInner();
    Hide();
}

void AbstractDebugModule::Show() {
    if (engine::GameObject* p = _parent.Get()) p->SetActive(true);
    OnShow.Raise();
}

void AbstractDebugModule::Hide() {
    if (engine::GameObject* p = _parent.Get()) p->SetActive(false);
    OnHide.Raise();
}

bool AbstractDebugModule::IsShown() const {
    const engine::GameObject* p = _parent.Get();
    return p && p->ActiveSelf();
}

float AbstractDebugModule::RowWidth() const { return _debugPanel ? _debugPanel->ModuleRowWidth() : 6.0f; }

DebugBaseButton& AbstractDebugModule::CreateButton(const std::string& label, std::function<void()> click) {
    DebugBaseButton& button = _debugFactory->CreateButton(*_parent.Get(), RowWidth());
    button.Init(label, std::move(click));
    AddItem(button.Owner(), button.Height());
    return button;
}

DebugBaseButton& AbstractDebugModule::CreateButton(std::function<std::string()> labelGetter,
                                                   std::function<void()> click) {
    DebugBaseButton& button = _debugFactory->CreateButton(*_parent.Get(), RowWidth());
    button.Init(std::move(labelGetter), std::move(click));
    AddItem(button.Owner(), button.Height());
    return button;
}

DebugBaseDropDown& AbstractDebugModule::CreateDropDown(DebugBaseDropDown::Values values) {
    DebugBaseDropDown& drop = _debugFactory->CreateDropDown(*_parent.Get(), RowWidth());
    drop.Init(std::move(values));
    AddItem(drop.Owner(), drop.Height());
    return drop;
}

DebugLabel& AbstractDebugModule::CreateLabel(const std::string& title, const std::string& text) {
    DebugLabel& label = _debugFactory->CreateLabel(*_parent.Get(), RowWidth());
    label.SetTitle(title);
    label.SetText(text);
    AddItem(label.Owner(), label.Height());
    return label;
}

DebugSeparatorLabel& AbstractDebugModule::CreateSeparator(const std::string& title) {
    DebugSeparatorLabel& separator = _debugFactory->CreateSeparator(*_parent.Get(), RowWidth());
    separator.SetTitle(title);
    AddItem(separator.Owner(), separator.Height());
    return separator;
}

} // namespace frontend
