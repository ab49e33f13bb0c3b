#pragma once
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/input/Pointer.h"

#include <SDL_events.h>
#include <SDL_keycode.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class UIItem;
class World;

// Turns SDL's mouse, touch and key events into one stream of pointer events a frame and hands presses to
// UI items. The engine gives it every SDL event (real or scripted) through HandleEvent and calls Update once
// a frame; everything handed over since the last Update belongs to that frame.
//
// Touch and mouse: a finger is a pointer with a small id (see PointerEvent); the left mouse button is the
// pointer MouseId while held. SDL's mouse events made from touches (which == SDL_TOUCH_MOUSEID) and its
// touches made from the mouse (touchId == SDL_MOUSE_TOUCHID) are dropped, so nothing is seen twice. Finger
// positions are SDL's normalised window coordinates times the world's screen size; mouse positions are
// window coordinates, scaled to the screen size when a window size is set. Losing the window focus cancels
// every held pointer.
//
// In Update, in this order:
//   1. the frame's events in arrival order: each becomes a pointer event (several motions of a pointer in a
//      row fold into one Moved) and is dispatched at once: Began presses the item under it (see ItemAt),
//      then the items on the objects above it that receive child presses, innermost first; Moved updates
//      the pointer of the items it presses; Ended raises OnClick (when over) and OnRelease on each of them
//      in the order they were pressed; Cancelled raises OnRelease. Before a mouse event is dispatched, the
//      hover follows the mouse to where it now is;
//   2. held pointers without an event this frame get a Stationary event;
//   3. the hover is updated again (things may have moved under a still mouse);
//   4. InputUpdated is raised.
// So a tap raises OnDown in the update of the frame its down arrives in, and OnClick then OnRelease in the
// update of the frame of its up (all three in one update when both arrive in one frame).
//
// The global switch (SetInputEnabled(false)) stops all of this for UI items: presses in progress are
// cancelled at once (OnRelease, never OnClick), the hovered item gets OnHoverExit, and until the switch
// turns on again items get nothing. Pointers are still tracked: one that began while the switch was off, or
// whose press was cancelled, never presses or clicks anything, even after the switch is back on. Keys and
// Pointers() are not affected by the switch, nor items above it (UIItem::SetAboveInputSwitch: the system's
// alert dialog, which the game's own blocking must never leave unanswerable). Cameras set to keep their
// input while blocked are the other exception: while the switch is off, presses are still looked up through
// them, and what they pressed is neither cancelled by the switch nor kept from clicking.
class InputSystem : public Trackable {
public:
    InputSystem() = default;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void HandleEvent(const SDL_Event& event);
    void Update(World& world);

    // The pointer events of the last update, in order. A pointer can appear more than once (a tap inside
    // one frame: Began, then Ended).
    const std::vector<PointerEvent>& Pointers() const { return _frame; }
    // The mouse's last position, while it is in the window.
    std::optional<Vec2> MousePosition() const { return _mousePosition; }
    // Wheel steps in the last update; positive away from the user.
    float WheelDelta() const { return _wheel; }
    // The mouse's window size, when it differs from the screen size (high-density displays); 0 means the
    // mouse already reports screen pixels.
    void SetWindowSize(int width, int height);
    // Ends every held pointer as Cancelled in the next update (the application goes to the background).
    void CancelAllPointers();

    bool KeyPressedThisFrame(SDL_Keycode key) const;
    bool KeyReleasedThisFrame(SDL_Keycode key) const;
    bool KeyHeld(SDL_Keycode key) const;
    // Escape, or the system back key, released in the frame of the last update and not yet taken.
    bool BackKeyReleasedThisFrame() const;
    // Whoever answers this frame's back key takes it, so those asking later in the frame do not see it.
    void ConsumeBackKey() { _backKeyConsumed = true; }

    void SetInputEnabled(bool enabled);
    bool InputEnabled() const { return _enabled; }
    bool AnyItemPressed() const;
    // This pointer's press, held by a UI item, ended (was let go, not cancelled) in the last update: its tap
    // belongs to the item and is not also a tap on what lies behind it. AnyItemPressed is already false then.
    bool PressEndedOnItem(int pointerId) const;

    // The item a press at this screen point would go to: the cameras of CamerasForInput are tried (screen
    // cameras with input on, in the reverse of their drawing order: higher depth first, and among equal
    // depths the one made later), only where their viewport covers the point; each casts its ray
    // (Physics::Raycast) against the layers it sees, and the nearest hit whose object carries an active and
    // enabled UIItem wins. Colliders without an item do not block.
    struct Target {
        UIItem* item = nullptr;
        Camera* camera = nullptr;
    };
    Target ItemAt(const World& world, Vec2 screenPoint) const;

    // Raised at the end of every Update, after the pointer events were dispatched.
    Event<> InputUpdated;

private:
    enum class RawKind { Down, Move, Up, MouseLeft, CancelAll, KeyDown, KeyUp, Wheel };
    struct RawEvent {
        RawEvent(RawKind k) : kind(k) {}
        RawKind kind;
        bool mouse = false;
        std::int64_t touchId = 0;
        std::int64_t fingerId = 0;
        Vec2 position; // normalised for fingers, window pixels for the mouse
        SDL_Keycode key = 0;
        bool repeat = false;
        float wheel = 0;
    };
    struct HeldPointer {
        int id;
        bool mouse;
        std::int64_t touchId;
        std::int64_t fingerId;
        Vec2 position;
        Vec2 start;
    };

    void QueueMouse(RawKind kind, Uint32 which, Sint32 x, Sint32 y);
    Vec2 ToScreen(const RawEvent& raw, const World& world) const;
    HeldPointer* FindHeld(const RawEvent& raw);
    int FreeFingerId() const;
    void Emit(const World& world, PointerEvent event);
    void Dispatch(const World& world, const PointerEvent& event);
    void PressAt(const World& world, const PointerEvent& event);
    void ReleasePointer(const World& world, const PointerEvent& event, bool cancelled);
    void UpdateHover(const World& world);
    // ItemAt while the switch is on; while it is off, an item above the switch, else what the cameras that
    // keep their input see.
    Target LiveItemAt(const World& world, Vec2 screenPoint) const;
    // Whether a press or click reaches the item: the switch is on, the item is above it, or its camera keeps
    // its input.
    bool Live(const UIItem& item, const Camera* camera) const;
    void CancelHeld(const World& world);

    std::vector<RawEvent> _queue;
    std::vector<PointerEvent> _frame;
    std::vector<HeldPointer> _held;
    std::vector<int> _endedIds;    // finger ids freed at the end of the update
    std::vector<int> _endedOnItem; // pointers whose press on an item ended in the last update
    std::vector<Ref<UIItem>> _pressed;
    Ref<UIItem> _hovered;
    std::optional<Vec2> _mousePosition;
    std::optional<Vec2> _rawMouse;
    std::vector<SDL_Keycode> _keysPressed, _keysReleased, _keysHeld;
    bool _backKeyConsumed = false;
    float _wheel = 0;
    int _windowWidth = 0;
    int _windowHeight = 0;
    bool _enabled = true;
};

} // namespace engine
