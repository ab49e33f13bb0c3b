/*
 * Joins the pad's accept key to the age window: Setup() supplies the window and the key's two
 * looks, SetState() picks the look, and ButtonAction() passes the press on.
 */
#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"
#include "frontend/logo/age/AgePadButtonState.h"

namespace frontend::logo::age {

class WindowVerifyAge;

// Accepts the age on the pad.
class AgeAcceptButton : public core::AbstractButton {
public:
    void Setup(WindowVerifyAge* window, AgePadButtonState look);
    void SetState(bool on) { _look.Apply(*this, on); }

protected:
    void ButtonAction() override;

private:
    engine::Ref<WindowVerifyAge> _window;
    AgePadButtonState _look;
};

} // namespace frontend::logo::age
