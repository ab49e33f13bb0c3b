#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"

namespace engine {

class InputSystem;
class Transform;
class UIItem;

// A scrollbar: a track of a given length along one local axis, centred on its object, with a thumb that
// shows the value. The value runs from 0 at the track's start (its left end, or its top) to 1 at its end.
// A press on the track's UI item, and the finger's moves while it stays down, set the value from where the
// finger is; so do the fixed steps. Every change made that way raises OnScroll; SetValueWithoutEvent
// raises nothing. The track item should lie on this object or under it.
class Scrollbar : public Component {
public:
    enum class Axis { X, Y };
    static constexpr float DefaultStep = 0.1f;

    void Setup(InputSystem& input, UIItem& track, Transform* thumb, float trackLength, Axis axis);

    float Value() const { return _value; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetValue(float value);
    void SetValueWithoutEvent(float value);
    // One step toward the start (up) or the end (down).
    void ScrollUpFixed() { SetValue(_value - _step); }
    void ScrollDownFixed() { SetValue(_value + _step); }
    float Step() const { return _step; }
    void SetStep(float step);
    bool IsDragging() const { return _follow.Active(); }

    // Shown and hidden with its object.
    bool Shown() const;
    void SetShown(bool shown);

    Event<Scrollbar&> OnScroll;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void PlaceThumb();
    static float Clamp(float value);

    InputSystem* _input = nullptr;
    Ref<UIItem> _track;
    Ref<GameObject> _thumb;
    float _length = 1;
    Axis _axis = Axis::Y;
    float _value = 0;
    float _step = DefaultStep;
    Subscription _down, _release, _follow;
};

} // namespace engine
