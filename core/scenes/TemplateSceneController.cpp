/*
 * Answers the back action with one log line; no scene changes.
 */
#include "core/scenes/TemplateSceneController.h"

#include "engine/Log.h"

namespace core::scenes {

void TemplateSceneController::BackButtonAction() {
    engine::LogInfo("TemplateScene", "Back button click");
}

} // namespace core::scenes
