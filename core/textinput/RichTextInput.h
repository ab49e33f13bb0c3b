#pragma once
#include "core/textinput/AbstactTextInputListener.h"
#include "engine/text/Label.h"

namespace core {

// A text field that shows its text in a label.
class RichTextInput : public AbstactTextInputListener {
public:
    void SetInputField(engine::Label* label) { _inputField = label; }
    engine::Label* InputField() const { return _inputField.Get(); }

protected:
    void ShowText(const std::string& text) override;

private:
    engine::Ref<engine::Label> _inputField;
};

} // namespace core
