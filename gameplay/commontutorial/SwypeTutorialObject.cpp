/*
 * Turns stored way points into settings for the controller's swipe tutor. Positions are read when
 * the hint shows, so way points may move between two showings. Without a controller or tutor,
 * showing and hiding do only the base class's part.
 */
#include "gameplay/commontutorial/SwypeTutorialObject.h"

#include "engine/GameObject.h"
#include "gameplay/commontutorial/ITutorialObject.h"
#include "gameplay/commontutorial/SwypeTutor.h"
#include "gameplay/commontutorial/TutorialController.h"

namespace gameplay::common_tutorial {

// Replaces the earlier path and skips nulls. Refs to the owners are kept, so ShowTutorial can
// leave out a way point that has since been destroyed.
void SwypeTutorialObject::SetPath(const std::vector<engine::Transform*>& path) {
    _path.clear();
    for (engine::Transform* t : path)
        if (t) _path.emplace_back(&t->Owner());
}

void SwypeTutorialObject::ShowTutorial() {
    AbstractVisualTutorialObject::ShowTutorial();
    TutorialController* controller = Controller();
    SwypeTutor* tutor = controller ? controller->GetSwypeTutor() : nullptr;
    if (!tutor) return;
    engine::Transform* target = TutorialObject() ? TutorialObject()->TutorialTarget() : nullptr;
    SwypeTutorialObjectSettings settings;
    settings.RepeatDelayTime = RepeatDelayTime();
    settings.VisualRotationZ = VisualRotationZ();
    settings.Type = _type;
    // The start is not part of the path: three way points with one destroyed give this start and a
    // Path of two. With none left the tutor shows without moving.
    settings.StartPos = target ? target->Position() : GetTransform().Position();
    for (const auto& p : _path)
        if (p) settings.Path.push_back(p->GetTransform().Position());
    settings.EaseType = _easeType;
    tutor->Show(settings);
}

void SwypeTutorialObject::HideTutorial() {
    AbstractVisualTutorialObject::HideTutorial();
    TutorialController* controller = Controller();
    if (SwypeTutor* tutor = controller ? controller->GetSwypeTutor() : nullptr) tutor->Hide();
}

} // namespace gameplay::common_tutorial
