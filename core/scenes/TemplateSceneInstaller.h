/*
 * Fixes the base installer's two types to the template scene's controllers and inherits its
 * constructors, adding nothing else.
 */
#pragma once
#include "core/scenes/BaseSceneInstaller.h"
#include "core/scenes/TemplateSceneController.h"
#include "core/scenes/TemplateSceneUiController.h"

namespace core::scenes {

class TemplateSceneInstaller : public BaseSceneInstaller<TemplateSceneController, TemplateSceneUiController> {
public:
    using BaseSceneInstaller::BaseSceneInstaller;
};

} // namespace core::scenes
