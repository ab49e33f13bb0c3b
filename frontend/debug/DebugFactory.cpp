/*
 * Builds each debug widget in the same way: a new object under the parent, the component on it,
 * then Build with the shared text renderer and the width. Buttons are also injected from the
 * container, after Build. The caller gets a reference and places the widget itself.
 */
#include "frontend/debug/DebugFactory.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/text/TextRenderer.h"
#include "frontend/debug/AbstractDebugButton.h"
#include "frontend/debug/AbstractLabel.h"
#include "frontend/debug/DebugBaseDropDown.h"
#include "frontend/debug/DebugModuleButton.h"
#include "frontend/debug/DebugStyle.h"

namespace frontend {

// The world and the text renderer are resolved once and held by reference, as is the container, so
// all three must outlive the factory.
DebugFactory::DebugFactory(engine::Container& container)
    : _container(container), _world(container.Resolve<engine::World>()), _text(container.Resolve<engine::TextRenderer>()) {}

// The layer is set explicitly from the parent, so that the widget is drawn by the same camera as
// its surroundings.
engine::GameObject& DebugFactory::NewObject(engine::GameObject& parent, const char* name) {
    engine::GameObject& o = _world.CreateObject(name, &parent.GetTransform());
    o.SetLayer(parent.Layer());
    return o;
}

DebugBaseButton& DebugFactory::CreateButton(engine::GameObject& parent, float width) {
    auto& button = NewObject(parent, "DebugBaseButton").AddComponent<DebugBaseButton>();
    button.Build(_text, width, DebugStyle::ButtonFill);
    button.Inject(_container);
    return button;
}

// Differs from CreateButton in its starting fill, the inactive colour.
DebugModuleButton& DebugFactory::CreateModuleButton(engine::GameObject& parent, float width) {
    auto& button = NewObject(parent, "DebugModuleButton").AddComponent<DebugModuleButton>();
    button.Build(_text, width, DebugModuleButton::InactiveColor);
    button.Inject(_container);
    return button;
}

DebugBaseDropDown& DebugFactory::CreateDropDown(engine::GameObject& parent, float width) {
    auto& drop = NewObject(parent, "DebugBaseDropDown").AddComponent<DebugBaseDropDown>();
    drop.Build(_text, width);
    return drop;
}

DebugLabel& DebugFactory::CreateLabel(engine::GameObject& parent, float width) {
    auto& label = NewObject(parent, "DebugLabel").AddComponent<DebugLabel>();
    label.Build(_text, width);
    return label;
}

DebugSeparatorLabel& DebugFactory::CreateSeparator(engine::GameObject& parent, float width) {
    auto& separator = NewObject(parent, "DebugSeparatorLabel").AddComponent<DebugSeparatorLabel>();
    separator.Build(_text, width);
    return separator;
}

} // namespace frontend
