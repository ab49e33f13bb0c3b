/*
 * Builds the age digit by digit as text and passes each change through SetValue(), which updates
 * the label before it raises the event.
 */
#include "frontend/logo/age/AgeInputView.h"

#include "engine/text/Label.h"
#include "frontend/logo/AgeText.h"

namespace frontend::logo::age {

void AgeInputView::PickNumber(int n) {
    if (_value.size() >= 2) return;
    std::string result = _value + std::to_string(n);
    // "0" then 7 gives "07" and is cut to "7"; "0" then 0 stays "0".
    if (result.size() == 2 && result.front() == '0') result.erase(0, 1);
    SetValue(std::move(result));
}

void AgeInputView::SetValue(std::string value) {
    _value = std::move(value);
    if (_valueLabel) _valueLabel->SetText(_value);
    OnValueChanged.Raise();
}

int AgeInputView::Value() const {
    return AgeText::Parse(_value).value_or(0);
}

} // namespace frontend::logo::age
