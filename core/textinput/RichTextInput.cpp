/*
 * Shows the field's text in its label, when there is one.
 */
#include "core/textinput/RichTextInput.h"

#include "engine/text/Label.h"

namespace core {

void RichTextInput::ShowText(const std::string& text) {
    if (_inputField) _inputField->SetText(text);
}

} // namespace core
