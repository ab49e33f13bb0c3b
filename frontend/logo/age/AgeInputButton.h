/*
 * Sends its key's digit to the pad's display. PickNumber() keeps the limits on length and leading
 * zeros, so the key itself needs no check before it calls.
 */
#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"
#include "frontend/logo/age/AgeInputView.h"

namespace frontend::logo::age {

// One digit of the number pad.
class AgeInputButton : public core::AbstractButton {
public:
    void Setup(AgeInputView* view, int number) {
        _view = view;
        _number = number;
    }

protected:
    void ButtonAction() override {
        if (_view) _view->PickNumber(_number);
    }

private:
    engine::Ref<AgeInputView> _view;
    int _number = 0;
};

} // namespace frontend::logo::age
