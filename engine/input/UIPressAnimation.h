#pragma once
#include "engine/Math.h"
#include "engine/input/UIItemHelper.h"

namespace engine {

// Scales its object down while its item is pressed and back when the press ends, on unscaled time.
// The rest scale is the one the object has when a press begins; switching the animation off puts the object
// back at it at once.
class UIPressAnimation : public UIItemHelper {
public:
    float PressedScale() const { return _pressedScale; } // a factor of the rest scale
    void SetPressedScale(float factor) { _pressedScale = factor; }
    float Duration() const { return _duration; } // seconds each way
    void SetDuration(float seconds) { _duration = seconds < 0 ? 0 : seconds; }

protected:
    void ItemPressed(UIItem& item) override;
    void ItemReleased(UIItem& item) override;
    void Update() override;
    void OnDisable() override;

private:
    void AnimateTo(Vec3 target);

    float _pressedScale = 0.9f;
    float _duration = 0.1f;
    bool _changed = false;   // the object is away from its rest scale or on its way back
    bool _animating = false; // written each frame only while moving, so other scale changes are left alone
    Vec3 _rest{1, 1, 1};
    Vec3 _from{1, 1, 1};
    Vec3 _to{1, 1, 1};
    float _elapsed = 0;
};

} // namespace engine
