/*
 * Sends the controller's drag hand from this object to the pointed place, while the base class
 * runs the phrase schedule. With no controller, only that schedule starts and stops.
 */
#include "gameplay/tutorial/DragFingerTutorialItem.h"

#include "engine/GameObject.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/DragTutorialAnimator.h"

namespace gameplay {

engine::Vec3 DragFingerTutorialItem::StartPoint() const {
    const engine::Vec3 p = GetTransform().Position();
    return {p.x, p.y, p.z - 1};
}

// Depth comes from StartPoint, not from the target, so the hand stays on one plane: an object at z
// 5 and a target at z 2 give z 4 at both ends.
engine::Vec3 DragFingerTutorialItem::EndPoint() const {
    const engine::Vec3 target = PointedPlace().Position();
    return {target.x, target.y, StartPoint().z};
}

void DragFingerTutorialItem::ShowTutorial() {
    BaseTutorialItem::ShowTutorial();
    if (!_tutorialController) return;
    if (DragTutorialAnimator* hand = _tutorialController->DragHandInstance())
        hand->StartAnimation(StartPoint(), EndPoint(), _fingerRotation);
}

void DragFingerTutorialItem::HideTutorial() {
    BaseTutorialItem::HideTutorial();
    if (!_tutorialController) return;
    if (DragTutorialAnimator* hand = _tutorialController->ExistingDragHand()) hand->EndAnimation();
}

HintGesture DragFingerTutorialItem::Gesture() const {
    HintGesture g;
    g.kind = HintGesture::Kind::Drag;
    g.points = {GetTransform().Position(), PointedPlace().Position()};
    return g;
}

} // namespace gameplay
