#pragma once
#include "frontend/customization/CustomizationChoiceStage.h"
#include "frontend/customization/CustomizationNextStageButton.h"

namespace frontend {

// Hands the ticked categories on and moves to the next page.
class CustomizationCategoriesAcceptButton : public CustomizationNextStageButton {
public:
    void SetStage(CustomizationChoiceStage* stage) { _stage = stage; }

protected:
    void ButtonAction() override {
        if (_stage) _stage->AcceptCategoriesOrder();
        NextStage();
    }

private:
    engine::Ref<CustomizationChoiceStage> _stage;
};

} // namespace frontend
