#pragma once
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/device/TextInput.h"

#include <string>
#include <string_view>

namespace core {

class AbstactTextInputListener;

// The one text-input service of the run: it owns the on-screen keyboard and serves one text field at a time.
// Ticked every frame by the application container.
class ITextInput : public engine::ITickable {
public:
    // New text from the keyboard.
    engine::Event<std::string> OnInput;
    // A field became the one served; the others let go of their focus.
    engine::Event<AbstactTextInputListener*> OnActivate;
    // The field is no longer served (also raised for a field whose start was refused).
    engine::Event<AbstactTextInputListener*> OnDeactivate;

    virtual void StartInput(AbstactTextInputListener* listener, std::string_view startText,
                            engine::KeyboardType keyboardType) = 0;
    virtual void StopInput() = 0;
    virtual void SetText(std::string_view text) = 0;
};

} // namespace core
