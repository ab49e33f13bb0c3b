/*
 * Carries one press from start to end: BeginPress stores the pointer and sets _pressed,
 * MovePointer updates the position, and EndPress or DropPress clears the flag. At each step the
 * helpers are told first, from a list LiveHelpers builds for that step. Without a press in
 * progress, moving or ending one does nothing.
 */
#include "engine/input/UIItem.h"

#include "engine/GameObject.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItemHelper.h"
#include "engine/render/Camera.h"

namespace engine {

Vec3 UIItem::PointerWorldPosition() const {
    if (Camera* camera = _camera.Get()) return camera->ScreenToWorldPoint(_pointerPosition);
    return GetTransform().Position();
}

// Returns a separate list, so a helper that attaches or detaches while being notified changes
// _helpers without disturbing the caller's loop.
std::vector<UIItemHelper*> UIItem::LiveHelpers() const {
    std::vector<UIItemHelper*> out;
    for (const auto& ref : _helpers)
        if (UIItemHelper* h = ref.Get(); h && h->IsActiveAndEnabled() && h->Item() == this) out.push_back(h);
    return out;
}

bool UIItem::IsDraggable() const {
    for (UIItemHelper* h : LiveHelpers())
        if (dynamic_cast<UIDragFollower*>(h)) return true;
    return false;
}

void UIItem::BeginPress(int pointerId, Vec2 position, Camera* camera) {
    _pressed = true;
    _pointerId = pointerId;
    _pointerPosition = position;
    _pressPosition = position;
    _camera = camera;
    for (UIItemHelper* h : LiveHelpers()) h->ItemPressed(*this);
    // A helper may have ended the press (by disabling the item); then the subscribers hear nothing.
    if (_pressed) OnDown.Raise();
}

void UIItem::MovePointer(Vec2 position) {
    if (!_pressed) return;
    _pointerPosition = position;
    for (UIItemHelper* h : LiveHelpers()) h->ItemPointerMoved(*this);
}

void UIItem::EndPress(bool click) {
    if (!_pressed) return;
    // Cleared before anyone is told, so a callback that disables the item or cancels its press
    // finds none in progress, and OnRelease is not raised twice.
    _pressed = false;
    for (UIItemHelper* h : LiveHelpers()) h->ItemReleased(*this);
    if (click) OnClick.Raise();
    OnRelease.Raise();
}

void UIItem::DropPress() {
    if (!_pressed) return;
    _pressed = false;
    for (UIItemHelper* h : LiveHelpers()) h->ItemReleased(*this);
}

void UIItem::SetHovered(bool hovered) {
    if (_hovered == hovered) return;
    _hovered = hovered;
    if (hovered) OnHoverEnter.Raise();
    else OnHoverExit.Raise();
}

void UIItem::CancelChildPresses() {
    for (UIItem* item : Owner().GetComponentsInChildren<UIItem>())
        if (&item->Owner() != &Owner()) item->EndPress(false);
}

bool UIItem::SimulateClick() {
    if (!IsActiveAndEnabled()) return false;
    OnDown.Raise();
    OnClick.Raise();
    OnRelease.Raise();
    return true;
}

void UIItem::OnEnable() {
    // Helpers enabled before this item existed found no item then.
    for (UIItemHelper* h : Owner().GetComponentsInChildren<UIItemHelper>())
        if (!h->_explicit && !h->_item && h->IsActiveAndEnabled()) h->Attach();
}

void UIItem::OnDisable() {
    DropPress();
    // Set directly rather than through SetHovered, which would raise OnHoverExit.
    _hovered = false;
}

} // namespace engine
