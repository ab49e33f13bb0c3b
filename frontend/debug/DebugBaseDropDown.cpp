/*
 * Pairs option labels with actions by position and runs the matching action when the control
 * reports a new index.
 */
#include "frontend/debug/DebugBaseDropDown.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/debug/DebugStyle.h"

namespace frontend {

void DebugBaseDropDown::Build(engine::TextRenderer& text, float width) {
    _text = &text;
    _width = width;
}

// Build must come first: without a text renderer the values are stored but no control is made. The
// labels are copied in the order of _values, so an index from the control fits both lists. An
// index out of range or an empty action does nothing.
void DebugBaseDropDown::Init(Values values) {
    _values = std::move(values);
    if (!_text) return;
    std::vector<std::string> labels;
    for (const auto& [label, action] : _values)
        labels.push_back(label);
    engine::GameObject& o = GetWorld().CreateObject("DropDown", &Owner().GetTransform());
    o.SetLayer(Owner().Layer());
    auto& drop = o.AddComponent<engine::DropDown>();
    drop.Setup(*_text, {_width, DebugStyle::ButtonHeight}, labels, DebugStyle::FontSize);
    _dropDown = engine::Ref<engine::DropDown>(drop);
    _changed = drop.OnValueChanged.Subscribe([this](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < _values.size() && _values[index].second)
            _values[static_cast<std::size_t>(index)].second();
    });
}

float DebugBaseDropDown::Height() const { return DebugStyle::ButtonHeight; }

} // namespace frontend
