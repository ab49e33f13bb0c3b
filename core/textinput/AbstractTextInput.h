#pragma once
#include "core/textinput/AbstactTextInputListener.h"
#include "core/textinput/ITextInput.h"
#include "engine/Trackable.h"

#include <string>

namespace core {

// What every text-input variant shares: which field is served and the service's copy of its text.
class AbstractTextInput : public ITextInput {
public:
    void StartInput(AbstactTextInputListener* listener, std::string_view startText,
                    engine::KeyboardType keyboardType) override;
    void StopInput() override;
    void SetText(std::string_view text) override { _text = text; }

    const std::string& CurrentText() const { return _text; }
    AbstactTextInputListener* CurrentListener() const { return _currentTextInputListener.Get(); }

protected:
    std::string _text;
    // A field may be destroyed while served; the handle then reads empty.
    engine::Ref<AbstactTextInputListener> _currentTextInputListener;
};

} // namespace core
