#pragma once
#include "gameplay/tutorial/BaseTutorialItem.h"

namespace gameplay {

// A tapping hand at the object (or at its DragTutorialTarget, the pivot it names). The hand turns so that
// it never covers the object from below the screen's middle: 225 degrees on the lower right, 135 on the
// lower left, upright above, unless an angle is set. Its time override, when on, makes the hint delay
// NewHelpTime (10 s by default) while it is available.
//
// A scene adds it on the object that carries the ITutorialItem, injected before the object wakes:
//     auto& hint = item.Owner().AddComponent<TapTutorialItem>();
//     hint.Inject(container);
//     hint.SetTutorialVoice({"v_Gameplay.Familiarization.Tutorial"});
class TapTutorialItem : public BaseTutorialItem {
public:
    static constexpr float NoAngleOverride = -1.0f;
    static constexpr float LowerRightAngle = 225.0f;
    static constexpr float LowerLeftAngle = 135.0f;

    void SetHandAngleOverride(float degrees) { _handAngleOverride = degrees; }
    void SetTimeOverride(bool on) { _timeOverride = on; }
    void SetNewHelpTime(float seconds) { _newHelpTime = seconds; }

    bool TimeOverride() const override { return _timeOverride; }
    float NewHelpTime() const override { return _newHelpTime; }
    void ShowTutorial() override;
    void HideTutorial() override;
    HintGesture Gesture() const override;

    // The hand's turn about the depth axis for a hand at this world point.
    static float HandAngle(float handAngleOverride, engine::Vec3 handPosition);

private:
    float _handAngleOverride = NoAngleOverride;
    bool _timeOverride = false;
    float _newHelpTime = 10.0f;
};

} // namespace gameplay
