#pragma once
#include "frontend/customization/CustomizationStage.h"

namespace frontend {

class COPPA;

// The child's age, from the number pad. The age store is told 0: the age itself only goes to the setup
// page, while the store then knows that an age was given.
class CustomizationAgeStage : public CustomizationStage {
public:
    explicit CustomizationAgeStage(COPPA& coppa) : _coppa(coppa) {}

    std::string StageName() const override { return "age"; }
    std::string StageResult() const override { return std::to_string(_age); }

    int Age() const { return _age; }
    void AcceptAge(int age);

private:
    COPPA& _coppa;
    int _age = 0;
};

} // namespace frontend
