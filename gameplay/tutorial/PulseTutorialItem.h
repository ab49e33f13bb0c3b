#pragma once
#include "gameplay/tutorial/BaseTutorialItem.h"

namespace gameplay {

// A pulse of one object (this one unless SetPulseItem names another): at once and every 3 s while shown it
// swells to the scale factor and back, twice; it skips a beat while that object is being tweened.
//
// A scene adds it on the object the child should tap:
//     auto& hint = hexagon.Owner().AddComponent<PulseTutorialItem>();
//     hint.Inject(container);
//     hint.SetPulseItem(&hexagonVisual);
class PulseTutorialItem : public BaseTutorialItem {
public:
    static constexpr double PulseInterval = 3.0;
    static constexpr double PulseStepTime = 0.2;

    void SetPulseItem(engine::Transform* item);
    void SetScaleCoef(float coef) { _scaleCoef = coef; }

    void ShowTutorial() override;
    void HideTutorial() override;
    HintGesture Gesture() const override;
    // One pulse, unless the object is already being tweened.
    void Pulse();

private:
    engine::Transform& PulseTarget() const;

    engine::Ref<engine::GameObject> _pulseItem;
    float _scaleCoef = 1.2f;
    engine::CallHandle _repeat;
};

} // namespace gameplay
