#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"

#include <vector>

namespace core {

class RadioButton;

// One choice among buttons by their position in the list. A value outside the list chooses none and keeps
// the last index chosen.
class RadioGroup : public engine::Component {
public:
    explicit RadioGroup(std::vector<RadioButton*> radioButtons = {}, int value = 0);

    engine::Event<> OnValueChanged;

    int Value() const { return _value; }
    // None (nullptr): nothing is chosen. A button of the list: it is chosen. Both raise OnValueChanged; a
    // button outside the list changes nothing.
    void PickRadioButton(RadioButton* button);
    void PickValue(int value);

    RadioButton* GetCurrentButton() const { return _activeRadioButton.Get(); }
    template <class T> T* GetCurrentButton() const { return dynamic_cast<T*>(GetCurrentButton()); }

protected:
    void Awake() override;

private:
    int _value;
    std::vector<engine::Ref<RadioButton>> _radioButtons;
    engine::Ref<RadioButton> _activeRadioButton;
};

} // namespace core
