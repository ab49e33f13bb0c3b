/*
 * Shares out a list of places among the found items. No separate record is kept: a place is free
 * while it has no child, so parenting an item to it is what takes it. With three places and a
 * child under the first, DragTarget answers with the second.
 */
#include "gameplay/items/DragAndDropFromBubbleTarget.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay {

void DragAndDropFromBubbleTarget::SetWaypoints(std::vector<engine::Transform*> waypoints) {
    _waypoints.clear();
    for (auto* w : waypoints)
        if (w) _waypoints.emplace_back(&w->Owner());
}

engine::Transform* DragAndDropFromBubbleTarget::DragTarget() const {
    for (const auto& ref : _waypoints)
        if (auto* w = ref.Get(); w && w->GetTransform().ChildCount() == 0) return &w->GetTransform();
    if (!_waypoints.empty())
        engine::LogWarning("DragAndDropFromBubbleTarget", "every place of " + Owner().Name() + " is taken");
    return nullptr;
}

void DragAndDropFromBubbleTarget::AddItemToWaypoint(engine::Transform& item) {
    engine::Transform* place = DragTarget();
    if (!place) return;
    // Parented before the move begins, so another item added during the animation already finds
    // this place taken.
    item.SetParent(place, true);
    const float depth = item.LocalPosition().z;
    if (!_tweens) {
        item.SetLocalPosition({});
        return;
    }
    engine::Ref<engine::GameObject> moved(&item.Owner());
    _tweens->LocalMove(item, {0, 0, depth}, WaypointMoveTime)
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([moved] {
            if (auto* m = moved.Get()) m->GetTransform().SetLocalPosition({});
        });
}

} // namespace gameplay
