/*
 * Passes a click on to the registered RadioGroup and swaps two objects when that group activates
 * or deactivates the button.
 */
#include "core/ui/RadioButton.h"

#include "core/ui/RadioGroup.h"
#include "core/utils/StringFormat.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace core {

RadioButton::RadioButton(engine::GameObject* deactivated, engine::GameObject* activated)
    : _deactivated(deactivated), _activated(activated) {}

void RadioButton::RegisterGroup(RadioGroup& group) {
    _radioGroup = engine::Ref<RadioGroup>(&group);
}

void RadioButton::Activate() {
    if (_deactivated) _deactivated->SetActive(false);
    if (_activated) _activated->SetActive(true);
}

void RadioButton::Deactivate() {
    if (_deactivated) _deactivated->SetActive(true);
    if (_activated) _activated->SetActive(false);
}

void RadioButton::ButtonAction() {
    if (RadioGroup* group = _radioGroup.Get()) {
        // The button doesn't change its own look here: the group first deactivates the previous
        // choice, then calls Activate on the new one.
        group->PickRadioButton(this);
        return;
    }
    engine::LogError("RadioButton", utils::FormatPlaceholders("Radio button {0} group is null", {Owner().Name()}));
}

} // namespace core
