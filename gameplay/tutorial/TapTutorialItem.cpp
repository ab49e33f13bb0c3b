/*
 * Places the controller's tap hand on the pointed place while the hint shows and switches it off
 * on hiding; the base class runs the phrases.
 */
#include "gameplay/tutorial/TapTutorialItem.h"

#include "engine/GameObject.h"
#include "gameplay/tutorial/BaseTutorialController.h"

#include <limits>

namespace gameplay {
namespace {

// Recursive because the template's picture hangs under a child of the hand's root.
void SetLayerInChildren(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    engine::Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        SetLayerInChildren(t.GetChild(i).Owner(), layer);
}

} // namespace

// The default override, -1, sums to 0 and falls through to the position rule; -0.5 would be
// returned as given.
float TapTutorialItem::HandAngle(float handAngleOverride, engine::Vec3 handPosition) {
    // Any override above -1 counts, 0 included.
    if (handAngleOverride + 1.0f > std::numeric_limits<float>::denorm_min()) return handAngleOverride;
    // An x of exactly 0 counts as right: (0, -2) gives 225, (-1, -2) gives 135, and (3, 0) stays
    // upright.
    if (handPosition.y < 0) return handPosition.x >= 0 ? LowerRightAngle : LowerLeftAngle;
    return 0;
}

void TapTutorialItem::ShowTutorial() {
    BaseTutorialItem::ShowTutorial();
    if (!_tutorialController) return;
    engine::GameObject* hand = _tutorialController->TapHandInstance();
    if (!hand) return;
    const engine::Vec3 place = PointedPlace().Position();
    engine::Transform& t = hand->GetTransform();
    t.SetPosition({place.x, place.y, place.z - 1});
    t.SetRotation(HandAngle(_handAngleOverride, t.Position()));
    SetLayerInChildren(*hand, Owner().Layer());
    // Comes last because enabling the hand starts its animation.
    hand->SetActive(true);
}

void TapTutorialItem::HideTutorial() {
    BaseTutorialItem::HideTutorial();
    if (!_tutorialController) return;
    if (engine::GameObject* hand = _tutorialController->ExistingTapHand()) hand->SetActive(false);
}

HintGesture TapTutorialItem::Gesture() const {
    return BaseTutorialItem::Gesture();
}

} // namespace gameplay
