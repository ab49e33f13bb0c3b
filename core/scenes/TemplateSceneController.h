/*
 * Gives the template scene a controller with its own back action.
 */
#pragma once
#include "core/scenes/AbstractSceneController.h"

namespace core::scenes {

class TemplateSceneController : public AbstractSceneController {
public:
    void BackButtonAction() override;
};

} // namespace core::scenes
