/*
 * Keeps a scene's interface root and anchors through tracked references, and asks the
 * cross-promotion icon to appear on start.
 */
#include "core/scenes/AbstractSceneUiController.h"

#include "engine/Transform.h"

namespace core::scenes {

AbstractSceneUiController::AbstractSceneUiController(engine::Transform* uiRoot, std::vector<engine::CameraAnchor*> anchors,
                                                     bool autoShowCrosspromoIconButton)
    : _uiRoot(uiRoot ? &uiRoot->Owner() : nullptr), _autoShowCrosspromoIconButton(autoShowCrosspromoIconButton) {
    for (engine::CameraAnchor* anchor : anchors)
        _anchors.emplace_back(anchor);
}

std::vector<engine::CameraAnchor*> AbstractSceneUiController::Anchors() const {
    std::vector<engine::CameraAnchor*> live;
    // Anchors that are gone are skipped, so the result can be shorter than the list given to the
    // constructor.
    for (const auto& anchor : _anchors)
        if (anchor) live.push_back(anchor.Get());
    return live;
}

void AbstractSceneUiController::Start() {
    if (_autoShowCrosspromoIconButton) CrosspromoIconShow();
}

void AbstractSceneUiController::CrosspromoIconShow() {
    ICrosspromoIconButton* button = CrosspromoIconButton();
    // The button is tested first, so without one CrosspromoIconNeedToShow is not asked.
    if (button && CrosspromoIconNeedToShow()) button->CheckForShow();
}

} // namespace core::scenes
