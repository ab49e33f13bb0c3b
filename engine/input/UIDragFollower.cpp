/*
 * Stores the gap between object and pointer at the press and reapplies it on each pointer move,
 * then again in LateUpdate, so a changed offset or moved camera counts even under a still pointer.
 */
#include "engine/input/UIDragFollower.h"

#include "engine/Transform.h"
#include "engine/input/UIItem.h"

namespace engine {

void UIDragFollower::ItemPressed(UIItem& item) {
    // An object at x 5 grabbed at x 3 stores 2; a pointer at x 7 then puts it at 9.
    _offset = GetTransform().Position().XY() - item.PointerWorldPosition().XY();
    _following = true;
}

void UIDragFollower::ItemPointerMoved(UIItem& item) {
    if (_following) Follow(item);
}

void UIDragFollower::ItemReleased(UIItem&) { _following = false; }

void UIDragFollower::LateUpdate() {
    UIItem* item = Item();
    if (_following && item && item->IsPressed()) Follow(*item);
}

void UIDragFollower::Follow(const UIItem& item) {
    Transform& t = GetTransform();
    const Vec2 p = item.PointerWorldPosition().XY() + _offset;
    t.SetPosition({p, t.Position().z});
}

} // namespace engine
