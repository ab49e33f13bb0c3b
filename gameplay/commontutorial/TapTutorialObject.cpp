/*
 * Points the controller's tap tutor at the object's target and passes the hide on to it. The base
 * class's part runs first in both cases, and is all that runs without a controller or tap tutor.
 */
#include "gameplay/commontutorial/TapTutorialObject.h"

#include "engine/GameObject.h"
#include "gameplay/commontutorial/ITutorialObject.h"
#include "gameplay/commontutorial/TapTutor.h"
#include "gameplay/commontutorial/TutorialController.h"

namespace gameplay::common_tutorial {

void TapTutorialObject::ShowTutorial() {
    AbstractVisualTutorialObject::ShowTutorial();
    TutorialController* controller = Controller();
    TapTutor* tutor = controller ? controller->GetTapTutor() : nullptr;
    if (!tutor) return;
    engine::Transform* target = TutorialObject() ? TutorialObject()->TutorialTarget() : nullptr;
    TapTutorialObjectSettings settings;
    settings.RepeatDelayTime = RepeatDelayTime();
    settings.VisualRotationZ = VisualRotationZ();
    // The offset also applies when the object's own position stands in for a missing target: (2,
    // 1, 0) plus (0, 1, 0) gives (2, 2, 0).
    settings.Position = (target ? target->Position() : GetTransform().Position()) + _offset;
    tutor->Show(settings);
}

void TapTutorialObject::HideTutorial() {
    AbstractVisualTutorialObject::HideTutorial();
    TutorialController* controller = Controller();
    if (TapTutor* tutor = controller ? controller->GetTapTutor() : nullptr) tutor->Hide();
}

} // namespace gameplay::common_tutorial
