#pragma once
#include "core/ui/EquationOfLine.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h" // completes the item's camera handle
#include "engine/text/Label.h"

#include <string>

namespace core {

// A whole number with an up and a down arrow. A click steps once; an arrow held down steps again and again,
// as often as the rate line says for how long it has been held (held time capped at 3 s). Both arrows held
// at once step neither way. Derived pickers give the bounds, the start value, the rate line and when the
// arrows answer at all.
class AbstractIntArrowPicker : public engine::Component {
public:
    static constexpr float MaxHoldSeconds = 3;
    // The shortest time between two repeat steps: one frame at 60 frames a second.
    static constexpr float MinTickInterval = 1.0f / 60.0f;

    // Either item or the label may be absent.
    AbstractIntArrowPicker(engine::UIItem* valueDownUiItem, engine::UIItem* valueUpUiItem, engine::Label* valueLabel,
                           std::string formatString = "{0}");

    int Value() const { return _value; }
    // Clamped to the bounds; the label shows it through the format.
    void SetValue(int value);
    // Starts the held time again while neither arrow is held.
    void ResetTimer();

    float OnDownTimer() const { return _onDownTimer; }
    const std::string& FormatString() const { return _formatString; }

protected:
    virtual int DefaultValue() const = 0;
    virtual int MinValue() const = 0;
    virtual int MaxValue() const = 0;
    virtual bool IsAvailable() const = 0;
    // Seconds held (0 to 3) to seconds a step.
    virtual EquationOfLine TickUpdateRate() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual void ValueUpOnDown();
    virtual void ValueUpOnClick();
    virtual void ValueUpOnRelease();
    virtual void ValueDownOnDown();
    virtual void ValueDonwOnClick(); // the name callers know, misspelt as it is
    virtual void ValueDownOnRelease();

private:
    void OnDown(bool& pressed);
    void OnClick(int step);
    void OnRelease(bool& pressed);
    // The rate line's seconds a step, never below one frame: a line that gives zero, less, or no finite
    // number (a vertical line) would otherwise step without end within one frame, or never.
    float TickInterval(float heldSeconds);

    std::string _formatString;
    engine::Ref<engine::Label> _valueLabel;
    engine::Ref<engine::UIItem> _valueDownUiItem;
    engine::Ref<engine::UIItem> _valueUpUiItem;
    int _value = 0;
    bool _valueUpPressed = false;
    bool _valueDownPressed = false;
    float _onDownTimer = 0;
    float _tickTimer = 0;
    bool _warnedRate = false;
    engine::Subscription _upDown, _upClick, _upRelease, _downDown, _downClick, _downRelease;
};

} // namespace core
