#pragma once
#include "core/scenes/AbstractSceneUiController.h"

namespace core::scenes {

// The template scene has no cross-promotion icon button.
class TemplateSceneUiController : public AbstractSceneUiController {
public:
    using AbstractSceneUiController::AbstractSceneUiController;

protected:
    ICrosspromoIconButton* CrosspromoIconButton() const override { return nullptr; }
    bool CrosspromoIconNeedToShow() const override { return true; }
};

} // namespace core::scenes
