/*
 * Ties the number pad to the age page. While enabled, the button listens to the pad and switches
 * its look on or off as the pad fills or empties; a press hands the number to the stage and then
 * moves on.
 */
#pragma once
#include "frontend/customization/CustomizationAgeStage.h"
#include "frontend/customization/CustomizationNextStageButton.h"
#include "frontend/logo/age/AgeInputView.h"
#include "frontend/logo/age/AgePadButtonState.h"

namespace frontend {

// Accepts the age on the questionnaire's number pad; on only while the pad holds a number.
class CustomizationAcceptAgeButton : public CustomizationNextStageButton {
public:
    void Setup(logo::age::AgeInputView* view, CustomizationAgeStage* stage,
               logo::age::AgePadButtonState look) {
        _ageInputView = view;
        _stage = stage;
        _look = look;
        // A button enabled before Setup had no view to listen to in OnEnable, so it subscribes
        // now; a disabled one does so when it is enabled.
        if (IsActiveAndEnabled()) Listen();
    }
    void SetState(bool on) { _look.Apply(*this, on); }

protected:
    void Start() override { SetState(false); }
    void OnEnable() override {
        CustomizationNextStageButton::OnEnable();
        Listen();
    }
    void Listen() {
        // Dropping the old subscription first leaves at most one, on the current view.
        _changed.Reset();
        if (_ageInputView)
            _changed =
                _ageInputView->OnValueChanged.Subscribe([this] { SetState(!_ageInputView->IsEmpty()); });
    }
    void OnDisable() override {
        CustomizationNextStageButton::OnDisable();
        _changed.Reset();
    }
    void ButtonAction() override {
        // The age is stored before the page changes.
        if (_stage && _ageInputView) _stage->AcceptAge(_ageInputView->Value());
        NextStage();
    }

private:
    engine::Ref<logo::age::AgeInputView> _ageInputView;
    engine::Ref<CustomizationAgeStage> _stage;
    logo::age::AgePadButtonState _look;
    engine::Subscription _changed;
};

} // namespace frontend
