/*
 * Collects SDL events in a queue as they arrive and works through them once per Update, producing
 * the frame's pointer events, key lists, wheel sum and hover. Each pointer event goes through
 * Emit, which records it in _frame, and Dispatch, which presses, moves or releases UI items. _held
 * tracks the pointers that are down, while _pressed tracks the items they press; a pointer can be
 * held without pressing anything. Item handlers run in the middle of these loops and may change
 * input state, so the code works on copies and checks each Ref again before using it.
 */
#include "engine/input/InputSystem.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraOrder.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>
#include <SDL_video.h>

#include <algorithm>

namespace engine {

namespace {

bool Contains(const std::vector<SDL_Keycode>& keys, SDL_Keycode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Whether a release over `hit` is a release over `item`: on it, or on an item under it that it takes presses
// from.
bool IsOver(const UIItem& item, const UIItem* hit) {
    if (!hit) return false;
    if (hit == &item) return true;
    return item.ReceivesChildPresses() && hit->Owner().GetTransform().IsChildOf(item.Owner().GetTransform());
}

} // namespace

// Only translates and queues; no item or state is touched until Update. Positions stay in SDL's
// units here because the scaling in ToScreen needs the World, which Update receives.
void InputSystem::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return; // the mouse, already seen as the mouse
        const RawKind kind = e.type == SDL_FINGERDOWN ? RawKind::Down
                             : e.type == SDL_FINGERUP ? RawKind::Up
                                                      : RawKind::Move;
        RawEvent raw{kind};
        raw.touchId = e.tfinger.touchId;
        raw.fingerId = e.tfinger.fingerId;
        raw.position = {e.tfinger.x, e.tfinger.y};
        _queue.push_back(raw);
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons than the left one only tell where the mouse is.
        if (e.button.button != SDL_BUTTON_LEFT)
            QueueMouse(RawKind::Move, e.button.which, e.button.x, e.button.y);
        else
            QueueMouse(e.type == SDL_MOUSEBUTTONDOWN ? RawKind::Down : RawKind::Up, e.button.which,
                       e.button.x, e.button.y);
        return;
    case SDL_MOUSEMOTION:
        QueueMouse(RawKind::Move, e.motion.which, e.motion.x, e.motion.y);
        return;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        RawEvent raw{RawKind::Wheel};
        // With flipped scrolling SDL reports the opposite sign, so it is negated back: a flipped y
        // of -1 counts as +1.
        raw.wheel = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        _queue.push_back(raw);
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        RawEvent raw{e.type == SDL_KEYDOWN ? RawKind::KeyDown : RawKind::KeyUp};
        raw.key = e.key.keysym.sym;
        raw.repeat = e.key.repeat != 0;
        _queue.push_back(raw);
        return;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_LEAVE)
            _queue.push_back({RawKind::MouseLeft});
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            _queue.push_back({RawKind::CancelAll});
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        _queue.push_back({RawKind::CancelAll});
        return;
    default:
        return;
    }
}

// The mouse id serves only to drop touch-made events and is not stored, so several mice act as one
// pointer.
void InputSystem::QueueMouse(RawKind kind, Uint32 which, Sint32 x, Sint32 y) {
    if (which == SDL_TOUCH_MOUSEID) return; // a touch, already seen as a finger
    RawEvent raw{kind};
    raw.mouse = true;
    raw.position = {static_cast<float>(x), static_cast<float>(y)};
    _queue.push_back(raw);
}

// Queued rather than done at once, so events that arrived earlier are still handled before the
// cancel.
void InputSystem::CancelAllPointers() {
    _queue.push_back({RawKind::CancelAll});
}

// Negative sizes become 0, and a 0 in either dimension makes ToScreen leave mouse positions
// unscaled.
void InputSystem::SetWindowSize(int width, int height) {
    _windowWidth = std::max(0, width);
    _windowHeight = std::max(0, height);
}

// On an 800x600 screen a finger at (0.5, 0.25) lands at (400, 150). A mouse at (100, 50) in a
// 400x300 window lands at (200, 100).
Vec2 InputSystem::ToScreen(const RawEvent& raw, const World& world) const {
    const float sw = static_cast<float>(world.ScreenWidth()), sh = static_cast<float>(world.ScreenHeight());
    if (!raw.mouse) return {raw.position.x * sw, raw.position.y * sh};
    if (_windowWidth <= 0 || _windowHeight <= 0) return raw.position;
    return {raw.position.x * sw / static_cast<float>(_windowWidth),
            raw.position.y * sh / static_cast<float>(_windowHeight)};
}

// Fingers must match on both touch device and finger id. The result points into _held, so it must
// not be used after an element is added or erased.
InputSystem::HeldPointer* InputSystem::FindHeld(const RawEvent& raw) {
    for (auto& h : _held)
        if (h.mouse == raw.mouse && (raw.mouse || (h.touchId == raw.touchId && h.fingerId == raw.fingerId)))
            return &h;
    return nullptr;
}

// Picks the lowest id that is neither held nor ended in this update. With 0 and 2 held and 1 just
// lifted, a new finger gets 3; reusing 1 would make two different touches look like one in
// Pointers().
int InputSystem::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool held =
            std::any_of(_held.begin(), _held.end(), [id](const HeldPointer& h) { return h.id == id; });
        if (!held && std::find(_endedIds.begin(), _endedIds.end(), id) == _endedIds.end()) return id;
    }
}

void InputSystem::Update(World& world) {
    _frame.clear();
    _endedOnItem.clear();
    _keysPressed.clear();
    _keysReleased.clear();
    _backKeyConsumed = false;
    _wheel = 0;
    // Events handed over while this runs (from handlers) belong to the next frame.
    std::vector<RawEvent> queue = std::move(_queue);
    // A moved-from vector is valid but its contents are unspecified, so it is cleared explicitly.
    _queue.clear();

    for (const RawEvent& raw : queue) {
        switch (raw.kind) {
        case RawKind::KeyDown:
            // An auto-repeat does not count as a new press, but it does mark the key as held if it
            // was not yet. A key that goes down and up within one frame appears in both the
            // pressed and released lists and is not held afterwards.
            if (!raw.repeat && !Contains(_keysPressed, raw.key)) _keysPressed.push_back(raw.key);
            if (!Contains(_keysHeld, raw.key)) _keysHeld.push_back(raw.key);
            continue;
        case RawKind::KeyUp:
            if (!Contains(_keysReleased, raw.key)) _keysReleased.push_back(raw.key);
            std::erase(_keysHeld, raw.key);
            continue;
        case RawKind::Wheel:
            _wheel += raw.wheel;
            continue;
        case RawKind::MouseLeft:
            _mousePosition.reset();
            UpdateHover(world);
            continue;
        case RawKind::CancelAll:
            CancelHeld(world);
            continue;
        case RawKind::Down:
        case RawKind::Move:
        case RawKind::Up:
            break;
        }
        const Vec2 position = ToScreen(raw, world);
        if (raw.mouse) {
            _mousePosition = position;
            UpdateHover(world);
        }
        HeldPointer* held = FindHeld(raw);
        if (raw.kind == RawKind::Down) {
            if (held) continue; // a second down without an up: the pointer goes on as it was
            const int id = raw.mouse ? PointerEvent::MouseId : FreeFingerId();
            _held.push_back({id, raw.mouse, raw.touchId, raw.fingerId, position, position});
            Emit(world, {id, PointerPhase::Began, position, {}, position});
            continue;
        }
        if (!held) continue; // motion of a pointer that is not down, or an up whose down came before us
        // Built before held changes, as the delta needs the previous position: from (10, 10) to
        // (14, 13) gives (4, 3). It is also a copy, so it outlives the erase below.
        const PointerEvent event{held->id,
                                 raw.kind == RawKind::Up ? PointerPhase::Ended : PointerPhase::Moved,
                                 position, position - held->position, held->start};
        held->position = position;
        if (raw.kind == RawKind::Up) {
            // The id stays reserved until the end of this update. The mouse has a fixed id and
            // needs no reservation.
            if (!held->mouse) _endedIds.push_back(held->id);
            _held.erase(_held.begin() + (held - _held.data()));
        }
        Emit(world, event);
    }

    // Stationary events go straight into _frame, since Dispatch has nothing to do for them.
    for (const HeldPointer& h : _held) {
        const bool seen =
            std::any_of(_frame.begin(), _frame.end(), [&](const PointerEvent& e) { return e.id == h.id; });
        if (!seen) _frame.push_back({h.id, PointerPhase::Stationary, h.position, {}, h.start});
    }
    UpdateHover(world);
    InputUpdated.Raise();

    _endedIds.clear();
    // Finished presses are dropped here rather than when they end, so until this point _pressed
    // may hold items that are no longer pressed. Its readers therefore check IsPressed themselves.
    std::erase_if(_pressed, [](const Ref<UIItem>& r) { return !r || !r->IsPressed(); });
}

// Folds a motion into the pointer's latest event when that is also a Moved: deltas (2, 0) and (3,
// 1) become one event with (5, 1). Events of other pointers in between do not prevent this, but a
// Began of the same pointer does. Items are still told of every motion, folded or not.
void InputSystem::Emit(const World& world, PointerEvent event) {
    if (event.phase == PointerPhase::Moved) {
        auto last = std::find_if(_frame.rbegin(), _frame.rend(),
                                 [&](const PointerEvent& e) { return e.id == event.id; });
        if (last != _frame.rend() && last->phase == PointerPhase::Moved) {
            last->position = event.position;
            last->delta = last->delta + event.delta;
            const PointerEvent merged = *last;
            Dispatch(world, merged);
            return;
        }
    }
    _frame.push_back(event);
    Dispatch(world, event);
}

void InputSystem::Dispatch(const World& world, const PointerEvent& event) {
    switch (event.phase) {
    case PointerPhase::Began:
        PressAt(world, event);
        return;
    case PointerPhase::Moved: {
        // MovePointer can run handlers, so the loop walks a copy and resolves each Ref just before
        // use.
        const std::vector<Ref<UIItem>> pressed = _pressed;
        for (const auto& ref : pressed)
            if (UIItem* item = ref.Get(); item && item->IsPressed() && item->PointerId() == event.id)
                item->MovePointer(event.position);
        return;
    }
    case PointerPhase::Ended:
    case PointerPhase::Cancelled:
        ReleasePointer(world, event, event.phase == PointerPhase::Cancelled);
        return;
    case PointerPhase::Stationary:
        return;
    }
}

// The whole chain is gathered before the first BeginPress, so handlers that change the hierarchy
// do not alter who is asked. The exemption from the switch is decided once, from the item hit and
// its camera, and holds for the ancestors too.
void InputSystem::PressAt(const World& world, const PointerEvent& event) {
    const Target target = LiveItemAt(world, event.position);
    if (!target.item) return;
    const bool exempt =
        target.item->AboveInputSwitch() || (target.camera && target.camera->KeepsInputWhenBlocked());
    std::vector<Ref<UIItem>> chain{Ref<UIItem>(target.item)};
    for (GameObject* o = target.item->Owner().ParentObject(); o; o = o->ParentObject())
        for (UIItem* item : o->GetComponents<UIItem>())
            if (item->ReceivesChildPresses()) chain.emplace_back(item);
    for (const auto& ref : chain) {
        // A handler of an earlier item may have turned input off or switched this item off.
        if (!_enabled && !exempt) return;
        UIItem* item = ref.Get();
        // An item already pressed keeps its first pointer; a second finger on it is passed over.
        if (!item || !item->IsActiveAndEnabled() || item->IsPressed()) continue;
        // An item released and pressed again in one update still has its old entry, which is
        // reused so that the list holds no duplicates.
        if (std::find(_pressed.begin(), _pressed.end(), ref) == _pressed.end()) _pressed.push_back(ref);
        item->BeginPress(event.id, event.position, target.camera);
    }
}

void InputSystem::ReleasePointer(const World& world, const PointerEvent& event, bool cancelled) {
    std::vector<Ref<UIItem>> mine;
    for (const auto& ref : _pressed)
        if (UIItem* item = ref.Get(); item && item->IsPressed() && item->PointerId() == event.id)
            mine.push_back(ref);
    if (mine.empty()) return;
    // Recorded before any EndPress, so a handler that asks PressEndedOnItem during the release
    // already gets true.
    if (!cancelled) _endedOnItem.push_back(event.id);
    const Target over = !cancelled ? LiveItemAt(world, event.position) : Target{};
    for (const auto& ref : mine) {
        UIItem* item = ref.Get();
        // The handlers of an earlier item may have ended this press or removed the item, so the
        // conditions used to gather it are tested again.
        if (!item || !item->IsPressed() || item->PointerId() != event.id) continue;
        // The item learns the final position before its press ends.
        item->MovePointer(event.position);
        // A click needs a release that was not cancelled, an item still reached by input, one that
        // is not draggable, and the pointer over it. Failing any of these, the press still ends,
        // just without a click.
        const bool click = !cancelled && Live(*item, item->PressCamera()) && !item->IsDraggable() &&
                           IsOver(*item, over.item);
        item->EndPress(click);
    }
}

// _held is emptied before the events go out, so handlers find no pointer half cancelled. The
// finger ids are reserved, so a finger that goes down later in the same update gets a different
// one.
void InputSystem::CancelHeld(const World& world) {
    const std::vector<HeldPointer> held = std::move(_held);
    _held.clear();
    for (const HeldPointer& h : held) {
        if (!h.mouse) _endedIds.push_back(h.id);
        Emit(world, {h.id, PointerPhase::Cancelled, h.position, {}, h.start});
    }
}

void InputSystem::UpdateHover(const World& world) {
    UIItem* target = _mousePosition ? LiveItemAt(world, *_mousePosition).item : nullptr;
    UIItem* current = _hovered.Get();
    if (current && !current->IsHovered()) current = nullptr; // it was switched off meanwhile
    if (target == current) return;
    _hovered = target;
    if (current) current->SetHovered(false);
    // The exit handler above may have changed the hover, for instance by turning input off, which
    // resets _hovered. The target is entered only if it is still the recorded one.
    if (target && _hovered == target) target->SetHovered(true);
}

// Takes no account of the input switch; LiveItemAt applies it on top of this result.
InputSystem::Target InputSystem::ItemAt(const World& world, Vec2 screenPoint) const {
    const Physics physics(world);
    for (Camera* camera : CamerasForInput(world)) {
        if (!camera->PixelRect().Contains(screenPoint)) continue;
        for (const RaycastHit& hit : physics.Raycast(*camera, screenPoint, camera->CullingMask()))
            for (UIItem* item : hit.collider->Owner().GetComponents<UIItem>())
                if (item->IsActiveAndEnabled()) return {item, camera};
    }
    return {};
}

// With the switch off, an item above it is found only if it is the topmost item at the point.
// Otherwise a second search asks just the cameras that keep their input, so a button seen by a
// blocked camera in front does not hide one behind it that may still be pressed.
InputSystem::Target InputSystem::LiveItemAt(const World& world, Vec2 screenPoint) const {
    const Target top = ItemAt(world, screenPoint);
    if (_enabled || (top.item && top.item->AboveInputSwitch())) return top;
    const Physics physics(world);
    for (Camera* camera : CamerasForInput(world)) {
        if (!camera->KeepsInputWhenBlocked() || !camera->PixelRect().Contains(screenPoint)) continue;
        for (const RaycastHit& hit : physics.Raycast(*camera, screenPoint, camera->CullingMask()))
            for (UIItem* item : hit.collider->Owner().GetComponents<UIItem>())
                if (item->IsActiveAndEnabled()) return {item, camera};
    }
    return {};
}

bool InputSystem::Live(const UIItem& item, const Camera* camera) const {
    return _enabled || item.AboveInputSwitch() || (camera && camera->KeepsInputWhenBlocked());
}

void InputSystem::SetInputEnabled(bool enabled) {
    if (enabled == _enabled) return;
    // Set before the loop below, because Live reads it to decide which presses survive.
    _enabled = enabled;
    if (enabled) return;
    const std::vector<Ref<UIItem>> pressed = _pressed;
    for (const auto& ref : pressed)
        if (UIItem* item = ref.Get(); item && !Live(*item, item->PressCamera())) item->EndPress(false);
    // The hover comes back at the next update where a camera keeps its input.
    UIItem* hovered = _hovered.Get();
    // Cleared before the item is told, so a handler reacting to the exit finds no hovered item
    // left here.
    _hovered.Reset();
    if (hovered) hovered->SetHovered(false);
}

// Entries remain in _pressed until the end of Update, so a list that is not empty does not by
// itself mean that something is pressed.
bool InputSystem::AnyItemPressed() const {
    return std::any_of(_pressed.begin(), _pressed.end(),
                       [](const Ref<UIItem>& r) { return r && r->IsPressed(); });
}

// The answer holds from the release until the next Update clears the list.
bool InputSystem::PressEndedOnItem(int pointerId) const {
    return std::find(_endedOnItem.begin(), _endedOnItem.end(), pointerId) != _endedOnItem.end();
}

bool InputSystem::KeyPressedThisFrame(SDL_Keycode key) const {
    return Contains(_keysPressed, key);
}
bool InputSystem::KeyReleasedThisFrame(SDL_Keycode key) const {
    return Contains(_keysReleased, key);
}
bool InputSystem::KeyHeld(SDL_Keycode key) const {
    return Contains(_keysHeld, key);
}

// Taking the back key hides it only from this query; KeyReleasedThisFrame still reports the key.
// The next Update resets the mark.
bool InputSystem::BackKeyReleasedThisFrame() const {
    return !_backKeyConsumed && (KeyReleasedThisFrame(SDLK_ESCAPE) || KeyReleasedThisFrame(SDLK_AC_BACK));
}

} // namespace engine
