/*
 * A toggle button that stands for one category on a choice page. Setup gives it the stage, the
 * category, the label text and the object for its ticked look; Start then ticks it, and each tap
 * flips it. Both paths go through SetTicked, so the state changes in one place.
 */
#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"
#include "gameplay/cycle/CategoryID.h"

#include "engine/GameObject.h"
#include <string>

namespace frontend {

class CustomizationChoiceStage;

// A category tick of the questionnaire: ticked when it starts, a tap toggles it.
class CustomizationCategoryButton : public core::AbstractButton {
public:
    void Setup(CustomizationChoiceStage* stage, gameplay::CategoryID id, std::string text,
               engine::GameObject* enabledObj);

    gameplay::CategoryID CategoryId() const { return _categoryId; }
    const std::string& Text() const { return _text; }
    bool Ticked() const { return _ticked; }

protected:
    void Start() override { SetTicked(true); }
    void ButtonAction() override { SetTicked(!_ticked); }

private:
    void SetTicked(bool ticked);

    engine::Ref<CustomizationChoiceStage> _stage;
    gameplay::CategoryID _categoryId = gameplay::CategoryID::None;
    std::string _text;
    engine::Ref<engine::GameObject> _enabledObj;
    // False until Start runs, so a button asked before that reports unticked.
    bool _ticked = false;
};

} // namespace frontend
