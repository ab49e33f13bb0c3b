#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"

namespace core {
class UniversalSprite;
}

namespace frontend::logo {

class WindowVerifyAge;

// Accepts the typed age. Dimmed and untouchable while there is nothing to accept.
class ButtonAcceptAge : public core::AbstractButton {
public:
    void Setup(WindowVerifyAge* window, core::UniversalSprite* sprite);
    void SetState(bool on);
    bool State() const { return _on; }

protected:
    void ButtonAction() override;

private:
    engine::Ref<WindowVerifyAge> _window;
    engine::Ref<core::UniversalSprite> _sprite;
    bool _on = true;
};

} // namespace frontend::logo
