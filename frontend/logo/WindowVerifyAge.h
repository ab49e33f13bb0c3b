#pragma once
#include "engine/Trackable.h"
#include "frontend/logo/AbstractLogoWindow.h"

#include "engine/GameObject.h"
#include <string>

namespace core {
class ITextInput;
class RichTextInput;
} // namespace core

namespace frontend {
class COPPA;
}

namespace frontend::logo {

class ButtonAcceptAge;

// The age question with a text field and the keyboard, until an age is stored.
class WindowVerifyAge : public AbstractLogoWindow {
public:
    WindowVerifyAge(core::ITextInput* textInput, COPPA& coppa);
    // The window object is switched off, the accept button dimmed and the field emptied.
    void Setup(engine::GameObject* window, core::RichTextInput* field, ButtonAcceptAge* acceptButton);

    bool NeedToShow() const override;
    void Show() override;
    void Hide() override;
    // The accept button's click: stores the age and ends the window.
    void Complete();

    int AgeValue() const { return _ageValue; }

private:
    void TextChanged(const std::string& text);
    void SetAge(int age, const std::string& text);

    core::ITextInput* _textInput;
    COPPA& _coppa;
    engine::Ref<engine::GameObject> _window;
    engine::Ref<core::RichTextInput> _field;
    engine::Ref<ButtonAcceptAge> _buttonAcceptAge;
    int _ageValue = 0;
    engine::Subscription _textChanged;
};

} // namespace frontend::logo
