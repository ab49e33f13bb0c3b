#pragma once
#include "gameplay/tutorial/BaseTutorialItem.h"

namespace gameplay {

// The scene's drag hand pressing on the object, dragging to its DragTutorialTarget and letting go.
//
// A scene adds it on a drag item, with the hand's turn in degrees:
//     auto& hint = dragItem.Owner().AddComponent<DragFingerTutorialItem>();
//     hint.Inject(container);
//     hint.SetFingerRotation(20);
class DragFingerTutorialItem : public BaseTutorialItem {
public:
    void SetFingerRotation(float degrees) { _fingerRotation = degrees; }
    float FingerRotation() const { return _fingerRotation; }

    void ShowTutorial() override;
    void HideTutorial() override;
    HintGesture Gesture() const override;

    engine::Vec3 StartPoint() const;
    engine::Vec3 EndPoint() const;

private:
    float _fingerRotation = 0;
};

} // namespace gameplay
