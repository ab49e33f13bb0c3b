/*
 * Links a tick on the page to its stage: setting it shows or hides the mark and adds or removes
 * the category there.
 */
#include "frontend/customization/CustomizationCategoryButton.h"

#include "engine/GameObject.h"
#include "frontend/customization/CustomizationChoiceStage.h"

namespace frontend {

void CustomizationCategoryButton::Setup(CustomizationChoiceStage* stage, gameplay::CategoryID id,
                                        std::string text, engine::GameObject* enabledObj) {
    _stage = stage;
    _categoryId = id;
    _text = std::move(text);
    _enabledObj = enabledObj;
}

// Reports to the stage even if the tick did not change. Without a stage only the button's own
// state and mark follow.
void CustomizationCategoryButton::SetTicked(bool ticked) {
    _ticked = ticked;
    if (_enabledObj) _enabledObj->SetActive(ticked);
    if (!_stage) return;
    if (ticked)
        _stage->AddCategory(_categoryId);
    else
        _stage->RemoveCategory(_categoryId);
}

} // namespace frontend
