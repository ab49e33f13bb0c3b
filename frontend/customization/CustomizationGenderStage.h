/*
 * Holds the gender answer, None until SetGender is called, and reports it as text under the
 * stage's name.
 */
#pragma once
#include "frontend/customization/CustomizationGender.h"
#include "frontend/customization/CustomizationStage.h"

namespace frontend {

class CustomizationGenderStage : public CustomizationStage {
public:
    std::string StageName() const override { return "gender"; }
    // Only Male gives "boy"; None is reported as "girl" too.
    std::string StageResult() const override { return _gender == CustomizationGender::Male ? "boy" : "girl"; }

    CustomizationGender Gender() const { return _gender; }
    void SetGender(CustomizationGender gender) { _gender = gender; }

private:
    CustomizationGender _gender = CustomizationGender::None;
};

} // namespace frontend
