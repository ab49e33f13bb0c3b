/*
 * Keeps the accepted age for the stage's result, replacing any earlier one.
 */
#include "frontend/customization/CustomizationAgeStage.h"

#include "frontend/logo/COPPA.h"

namespace frontend {

void CustomizationAgeStage::AcceptAge(int age) {
    _age = age;
    _coppa.SetAge(0);
}

} // namespace frontend
