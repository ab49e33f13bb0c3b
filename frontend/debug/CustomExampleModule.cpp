/*
 * Keeps a counter in _value and rewrites its label after each button press; the count changes even
 * when the label is gone.
 */
#include "frontend/debug/CustomExampleModule.h"

namespace frontend {

void CustomExampleModule::InitInner() {
    _label = engine::Ref<DebugLabel>(CreateLabel("", std::to_string(_value)));
    CreateButton("+1", [this] { IncValue(); });
    CreateButton("-1", [this] { DecValue(); });
}

void CustomExampleModule::IncValue() {
    ++_value;
    if (auto* l = _label.Get()) l->SetText(std::to_string(_value));
}

void CustomExampleModule::DecValue() {
    --_value;
    if (auto* l = _label.Get()) l->SetText(std::to_string(_value));
}

} // namespace frontend
