#pragma once
#include "engine/Component.h"

namespace core {

// Base of every button: what a click does. The touch handling, click sound and availability come with the
// touch-object layer.
class AbstractButton : public engine::Component {
public:
    // Runs the button's action without the click sound.
    void SimulateClick() { ButtonAction(); }

protected:
    virtual void ButtonAction() = 0;
};

} // namespace core
