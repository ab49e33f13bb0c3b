/*
 * Turns the characters gathered since the last tick into edits of the service's text and raises
 * OnInput once with the result, if it differs.
 */
#include "core/textinput/EditorTextInput.h"

#include "engine/text/Utf8.h"

namespace core {

void EditorTextInput::Tick() {
    std::string typed;
    // Taken out before the check, so characters typed while no field is served are dropped, not
    // kept for the next field.
    typed.swap(_typed);
    if (!_currentTextInputListener || typed.empty()) return;
    std::string text = _text;
    auto publish = [this, &text] {
        if (text == _text) return;
        _text = text;
        OnInput.Raise(_text);
    };
    for (char32_t c : engine::DecodeUtf8(typed)) {
        if (c == 8) {
            engine::PopLastCodePoint(text);
        } else if (c == 10 || c == 13) {
            // What was typed before the line end still reaches the field.
            publish();
            StopInput();
            return;
        } else {
            engine::AppendUtf8(text, c);
        }
    }
    publish();
}

} // namespace core
