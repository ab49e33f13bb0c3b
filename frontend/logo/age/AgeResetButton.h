/*
 * Listens to the input view's value changes while enabled and sets the button's look and collider
 * by whether that view is empty; a click resets the view.
 */
#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"
#include "frontend/logo/age/AgeInputView.h"
#include "frontend/logo/age/AgePadButtonState.h"

namespace frontend::logo::age {

// Empties the pad's display; on only while there is something to empty.
class AgeResetButton : public core::AbstractButton {
public:
    void Setup(AgeInputView* view, AgePadButtonState look) {
        _view = view;
        _look = look;
        // Setup may come after OnEnable, which then had no view to listen to; a disabled button
        // waits for its next OnEnable.
        if (IsActiveAndEnabled()) Listen();
    }
    void SetState(bool on) { _look.Apply(*this, on); }

protected:
    void OnEnable() override {
        AbstractButton::OnEnable();
        Listen();
    }
    void Listen() {
        // The old subscription goes first, so without a view nothing stays subscribed.
        _changed.Reset();
        if (_view) _changed = _view->OnValueChanged.Subscribe([this] { SetState(!_view->IsEmpty()); });
    }
    void OnDisable() override {
        AbstractButton::OnDisable();
        _changed.Reset();
    }
    void ButtonAction() override {
        if (_view) _view->Reset();
    }

private:
    engine::Ref<AgeInputView> _view;
    AgePadButtonState _look;
    engine::Subscription _changed;
};

} // namespace frontend::logo::age
