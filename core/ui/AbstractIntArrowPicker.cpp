/*
 * Turns arrow presses into a clamped number shown on a label. The press and release handlers only
 * set or clear the two pressed flags; Update reads them, grows the held time, asks TickInterval
 * for the time between steps and takes as many steps as the gathered time covers. A click doesn't
 * use the flags and steps through OnClick. Each change of the value goes through SetValue, which
 * also rewrites the label.
 */
#include "core/ui/AbstractIntArrowPicker.h"

#include "core/utils/InvariantNumber.h"
#include "core/utils/StringFormat.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/UIItem.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace core {

AbstractIntArrowPicker::AbstractIntArrowPicker(engine::UIItem* valueDownUiItem, engine::UIItem* valueUpUiItem,
                                               engine::Label* valueLabel, std::string formatString)
    : _formatString(std::move(formatString)), _valueLabel(valueLabel), _valueDownUiItem(valueDownUiItem),
      _valueUpUiItem(valueUpUiItem) {}

void AbstractIntArrowPicker::Awake() {
    // Done here and not in the constructor, where the derived DefaultValue, MinValue and MaxValue
    // can't be reached yet.
    SetValue(DefaultValue());
}

void AbstractIntArrowPicker::SetValue(int value) {
    // Bounds given the wrong way round hold the value at the minimum rather than at neither.
    _value = std::max(MinValue(), std::min(value, MaxValue()));
    if (engine::Label* label = _valueLabel.Get())
        label->SetText(utils::FormatPlaceholders(_formatString, {std::to_string(_value)}));
}

void AbstractIntArrowPicker::ResetTimer() {
    if (!_valueUpPressed && !_valueDownPressed) _onDownTimer = 0;
}

void AbstractIntArrowPicker::OnEnable() {
    if (engine::UIItem* down = _valueDownUiItem.Get()) {
        _downDown = down->OnDown.Subscribe([this] { ValueDownOnDown(); });
        _downClick = down->OnClick.Subscribe([this] { ValueDonwOnClick(); });
        _downRelease = down->OnRelease.Subscribe([this] { ValueDownOnRelease(); });
    }
    if (engine::UIItem* up = _valueUpUiItem.Get()) {
        _upDown = up->OnDown.Subscribe([this] { ValueUpOnDown(); });
        _upClick = up->OnClick.Subscribe([this] { ValueUpOnClick(); });
        _upRelease = up->OnRelease.Subscribe([this] { ValueUpOnRelease(); });
    }
}

void AbstractIntArrowPicker::OnDisable() {
    for (engine::Subscription* s : {&_downDown, &_downClick, &_downRelease, &_upDown, &_upClick, &_upRelease})
        s->Reset();
}

void AbstractIntArrowPicker::ValueUpOnDown() { OnDown(_valueUpPressed); }
void AbstractIntArrowPicker::ValueUpOnClick() { OnClick(+1); }
void AbstractIntArrowPicker::ValueUpOnRelease() { OnRelease(_valueUpPressed); }
void AbstractIntArrowPicker::ValueDownOnDown() { OnDown(_valueDownPressed); }
void AbstractIntArrowPicker::ValueDonwOnClick() { OnClick(-1); }
void AbstractIntArrowPicker::ValueDownOnRelease() { OnRelease(_valueDownPressed); }

void AbstractIntArrowPicker::OnDown(bool& pressed) {
    if (!IsAvailable()) return;
    // Only the first arrow pressed restarts the held time; a second one pressed during the hold
    // leaves it running.
    if (!_valueUpPressed && !_valueDownPressed) _onDownTimer = 0;
    pressed = true;
}

void AbstractIntArrowPicker::OnClick(int step) {
    if (!IsAvailable()) return;
    if (_tickTimer < TickInterval(0)) SetValue(_value + step);
}

void AbstractIntArrowPicker::OnRelease(bool& pressed) {
    if (!IsAvailable()) return;
    pressed = false;
}

float AbstractIntArrowPicker::TickInterval(float heldSeconds) {
    const float interval = TickUpdateRate().GetY(heldSeconds);
    // A line from (0, 0.5) to (3, 0.1) gives 0.3 s after 1.5 s held. NaN and infinity fail the
    // first test, and the floor keeps the loop in Update finite.
    if (std::isfinite(interval) && interval >= MinTickInterval) return interval;
    if (!_warnedRate) {
        // Update calls this on each frame of a hold, so the flag limits the log to one line per
        // picker.
        _warnedRate = true;
        engine::LogWarning("ArrowPicker", "the step rate of '" + Owner().Name() + "' gives " +
                                              utils::InvariantNumber::Format(interval) + " s after " +
                                              utils::InvariantNumber::Format(heldSeconds) +
                                              " s held; it steps at most once a frame instead");
    }
    return MinTickInterval;
}

void AbstractIntArrowPicker::Update() {
    // Equal flags mean neither or both arrows are held; both timers then stand still.
    if (!IsAvailable() || _valueUpPressed == _valueDownPressed) return;
    const float delta = static_cast<float>(GetTime().deltaTime);
    _onDownTimer = std::clamp(_onDownTimer + delta, 0.0f, MaxHoldSeconds);
    _tickTimer += delta;
    const float interval = TickInterval(_onDownTimer);
    const int step = _valueUpPressed ? +1 : -1;
    // With 0.25 s gathered and an interval of 0.1 s, this steps twice and keeps 0.05 s for the
    // next frame.
    while (interval < _tickTimer) {
        _tickTimer -= interval;
        SetValue(_value + step);
    }
}

} // namespace core
