#include "gameplay/items/AbstractDragItem.h"

#include "engine/GameObject.h"
#include "engine/input/UIDragFollower.h"

namespace gameplay {

void AbstractDragItem::Awake() {
    AbstractToucheObject::Awake();
    _follower = Owner().GetComponent<engine::UIDragFollower>();
}

void AbstractDragItem::SetDragEnabled(bool enabled) {
    _dragEnabled = enabled;
    SetColliderState(enabled);
    if (auto* follower = _follower.Get()) follower->SetEnabled(enabled);
}

void AbstractDragItem::Update() {
    if (_isDrag) OnDrag();
}

void AbstractDragItem::Presed() {
    _isDrag = true;
    StartDrag();
}

void AbstractDragItem::Released() {
    // A release after the drag was switched off (the item already placed) is no drag end.
    if (!_isDrag) return;
    _isDrag = false;
    EndDrag();
}

} // namespace gameplay
