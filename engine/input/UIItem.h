#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Trackable.h"

#include <vector>

namespace engine {

class Camera;
class UIItemHelper;

// A touchable item: put it on an object with a collider. The InputSystem gives a press to the item whose
// collider is hit nearest by the topmost camera that has one under the pointer (see InputSystem).
//
// Events, for one pointer press:
//   OnDown      when the press begins (after the item's helpers: press animation, drag follower);
//   OnClick     when the pointer is released over this item, the press was not cancelled and the item has
//               no enabled drag follower (a drag is not a click);
//   OnRelease   always after OnDown: when the pointer is released (right after OnClick), also off the item,
//               or when the press is cancelled (CancelChildPresses, the global input switch turned off, focus
//               lost). A cancelled press never clicks.
//   OnHoverEnter/OnHoverExit  the mouse came over the item or left it (buttons held or not).
// A tap whose down and up arrive in one frame raises OnDown, OnClick, OnRelease in that frame's update.
// Disabling the item (or its object) during a press ends the press without events.
class UIItem : public Component {
public:
    Event<> OnDown;
    Event<> OnClick;
    Event<> OnRelease;
    Event<> OnHoverEnter;
    Event<> OnHoverExit;

    bool IsPressed() const { return _pressed; }
    bool IsHovered() const { return _hovered; }
    // The pressing pointer, while pressed: its id, where it is now and where it began (screen pixels).
    int PointerId() const { return _pointerId; }
    Vec2 PointerPosition() const { return _pointerPosition; }
    Vec2 PressPosition() const { return _pressPosition; }
    // The camera that saw the press (empty when it is gone), and the pointer through it in world space.
    Camera* PressCamera() const { return _camera.Get(); }
    Vec3 PointerWorldPosition() const;

    // An item set so also takes the presses that begin on items under it (a scroll area's surface behind
    // its content): it is pressed with them, right after them, by the same pointer.
    bool ReceivesChildPresses() const { return _receivesChildPresses; }
    void SetReceivesChildPresses(bool receives) { _receivesChildPresses = receives; }
    // An item of the system's own (an alert dialog) that the game's input switch does not reach.
    bool AboveInputSwitch() const { return _aboveInputSwitch; }
    void SetAboveInputSwitch(bool above) { _aboveInputSwitch = above; }

    // Cancels the presses of the items on objects under this one (not this item's own press): each gets
    // OnRelease now and never OnClick; their pointers go on without pressing anything.
    void CancelChildPresses();

    // Raises OnDown, OnClick and OnRelease at once, as a tap would, whether or not input is enabled.
    // Nothing happens (false) while the item is not active and enabled. A real press in progress is untouched.
    bool SimulateClick();

    // Whether an enabled drag follower belongs to this item.
    bool IsDraggable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class InputSystem;
    friend class UIItemHelper;

    void BeginPress(int pointerId, Vec2 position, Camera* camera);
    void MovePointer(Vec2 position);
    void EndPress(bool click);
    void DropPress();
    void SetHovered(bool hovered);
    std::vector<UIItemHelper*> LiveHelpers() const;

    std::vector<Ref<UIItemHelper>> _helpers; // in the order they were enabled
    bool _receivesChildPresses = false;
    bool _aboveInputSwitch = false;
    bool _pressed = false;
    bool _hovered = false;
    int _pointerId = 0;
    Vec2 _pointerPosition;
    Vec2 _pressPosition;
    Ref<Camera> _camera;
};

} // namespace engine
