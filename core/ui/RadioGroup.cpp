/*
 * Keeps one button of a list active: PickRadioButton turns a button into its index, and PickValue
 * moves the active state there.
 */
#include "core/ui/RadioGroup.h"

#include "core/ui/RadioButton.h"

namespace core {

RadioGroup::RadioGroup(std::vector<RadioButton*> radioButtons, int value) : _value(value) {
    for (RadioButton* button : radioButtons)
        _radioButtons.emplace_back(button);
}

void RadioGroup::Awake() {
    // Null entries are skipped but keep their place, so indexes match the list passed in.
    for (auto& button : _radioButtons)
        if (button) button->RegisterGroup(*this);
    PickValue(_value);
}

void RadioGroup::PickRadioButton(RadioButton* button) {
    if (!button) {
        PickValue(-1);
        // Raised here and not in PickValue, so the initial pick in Awake and direct PickValue
        // calls notify nobody.
        OnValueChanged.Raise();
        return;
    }
    for (std::size_t i = 0; i < _radioButtons.size(); ++i) {
        if (_radioButtons[i].Get() != button) continue;
        PickValue(static_cast<int>(i));
        OnValueChanged.Raise();
        return;
    }
}

void RadioGroup::PickValue(int value) {
    if (RadioButton* active = _activeRadioButton.Get()) active->Deactivate();
    _activeRadioButton.Reset();
    // A pick of -1 ends here, with the old button already deactivated and _value unchanged.
    if (value < 0 || value >= static_cast<int>(_radioButtons.size())) return;
    RadioButton* button = _radioButtons[static_cast<std::size_t>(value)].Get();
    // A button destroyed since counts as a place in the list, but there is nothing to show.
    if (!button) return;
    button->Activate();
    _activeRadioButton = engine::Ref<RadioButton>(button);
    _value = value;
}

} // namespace core
