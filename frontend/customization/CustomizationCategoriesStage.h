/*
 * Turns the general choice page into the favourites page by naming it and choosing where accepted
 * ticks go; its result is the same whatever was ticked.
 */
#pragma once
#include "frontend/customization/CustomizationChoiceStage.h"

namespace frontend {

// The child's favourite categories.
class CustomizationCategoriesStage : public CustomizationChoiceStage {
public:
    using CustomizationChoiceStage::CustomizationChoiceStage;

    std::string StageName() const override { return "categ"; }
    std::string StageResult() const override { return "start"; }
    void AcceptCategoriesOrder() override;
};

} // namespace frontend
