/*
 * A button that records its gender in the stage and then moves the popup on, so one tap answers
 * and leaves the page.
 */
#pragma once
#include "frontend/customization/CustomizationGenderStage.h"
#include "frontend/customization/CustomizationNextStageButton.h"

namespace frontend {

class CustomizationGenderButton : public CustomizationNextStageButton {
public:
    void Setup(CustomizationGenderStage* stage, CustomizationGender gender) {
        _genderStage = stage;
        _gender = gender;
    }

protected:
    void ButtonAction() override {
        // Stored before moving on, because the next page may read it.
        if (_genderStage) _genderStage->SetGender(_gender);
        NextStage();
    }

private:
    engine::Ref<CustomizationGenderStage> _genderStage;
    CustomizationGender _gender = CustomizationGender::None;
};

} // namespace frontend
