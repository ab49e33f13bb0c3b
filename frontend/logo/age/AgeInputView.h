#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"

#include "engine/text/Label.h"
#include <string>

namespace frontend::logo::age {

// The number pad's display: at most two digits, no leading zero before a second digit.
class AgeInputView : public engine::Component {
public:
    engine::Event<> OnValueChanged;

    void SetValueLabel(engine::Label* label) { _valueLabel = label; }

    void PickNumber(int n);
    void SetValue(std::string value);
    void Reset() { SetValue(""); }

    bool IsEmpty() const { return _value.empty(); }
    const std::string& Text() const { return _value; }
    // 0 when the display holds no number.
    int Value() const;

private:
    engine::Ref<engine::Label> _valueLabel;
    std::string _value;
};

} // namespace frontend::logo::age
