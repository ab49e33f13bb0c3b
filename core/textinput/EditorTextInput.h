#pragma once
#include "core/textinput/AbstractTextInput.h"

#include <string>

namespace core {

// The development variant, fed with the characters typed in each frame (UTF-8): backspace (8) removes the
// last whole character, line feed or carriage return stops the input. Nothing binds it in the app.
class EditorTextInput : public AbstractTextInput {
public:
    void Type(std::string_view utf8) { _typed += utf8; }
    void Tick() override;

private:
    std::string _typed;
};

} // namespace core
