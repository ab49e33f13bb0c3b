#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/device/TextInput.h"

#include "engine/GameObject.h"
#include <string>

namespace core {

class ITextInput;

// A text field: a tap activates it and the text-input service serves it; what is typed is filtered, shown
// and raised. At most one field is served; another field's activation, the keyboard's close, StopInput or
// the field's disable deactivate it.
class AbstactTextInputListener : public AbstractButton {
public:
    engine::Event<std::string> OnTextChanged;
    engine::Event<> OnFocusEnable;
    engine::Event<> OnFocusDisable;

    void Inject(engine::Container& container) override;
    void SetTextInput(ITextInput* textInput);
    void SetKeyboardType(engine::KeyboardType type) { _touchScreenKeyboardType = type; }
    // Shown exactly while the text is empty.
    void SetEmptyDisplayText(engine::GameObject* placeholder);

    const std::string& Text() const { return _text; }
    // Filters, hands the result to the service (always) and, when it changed, shows and raises it.
    void SetText(const std::string& value);
    bool Activated() const { return _activated; }
    void Activate();
    void Deactivate();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ButtonAction() override { Activate(); }

    virtual std::string FilterText(const std::string& text) { return text; }
    // Shows the text (the text property's setter has taken the name).
    virtual void ShowText(const std::string& text) = 0;

private:
    void ShowPlaceholder();
    // Follows the service's activations while enabled; called again when the service is set later.
    void Listen();

    ITextInput* _textInput = nullptr;
    engine::KeyboardType _touchScreenKeyboardType = engine::KeyboardType::Default;
    engine::Ref<engine::GameObject> _emptyDisplayText;
    bool _activated = false;
    std::string _text;
    engine::Subscription _input, _activate, _deactivate;
};

} // namespace core
