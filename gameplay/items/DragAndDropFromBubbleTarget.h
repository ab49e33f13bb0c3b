#pragma once
#include "engine/Trackable.h"
#include "gameplay/items/BaseDragTarget.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace gameplay {

// The common drop place of the select-right level: each right item settles on the next free one of its
// places, so the found items line up on it.
class DragAndDropFromBubbleTarget : public BaseDragTarget {
public:
    static constexpr double WaypointMoveTime = 0.5;

    void SetWaypoints(std::vector<engine::Transform*> waypoints);
    // The first place that holds nothing yet; none (and a log line) when all are taken.
    engine::Transform* DragTarget() const override;
    void AddItemToWaypoint(engine::Transform& item);

private:
    std::vector<engine::Ref<engine::GameObject>> _waypoints;
};

} // namespace gameplay
