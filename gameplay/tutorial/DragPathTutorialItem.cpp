/*
 * Sends the ghost copy inherited from DragTutorialItem through a list of points instead of
 * straight to the target. Only the move differs; RunSequence supplies the rest of the loop.
 */
#include "gameplay/tutorial/DragPathTutorialItem.h"

#include "engine/GameObject.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay {

// Null entries are skipped. The points' objects are referenced, so one destroyed later simply
// drops out of PathPoints.
void DragPathTutorialItem::SetPath(std::vector<engine::Transform*> path) {
    _path.clear();
    for (auto* t : path)
        if (t) _path.emplace_back(&t->Owner());
}

std::vector<engine::Vec3> DragPathTutorialItem::PathPoints() const {
    std::vector<engine::Vec3> points;
    for (const auto& ref : _path)
        if (auto* point = ref.Get()) points.push_back(point->GetTransform().Position());
    return points;
}

void DragPathTutorialItem::ShowTutorial() {
    // Replaces any keys set on this hint before.
    SetTutorialVoice({PaintingVoice});
    // Calls the base hint directly, since DragTutorialItem::ShowTutorial would start the straight
    // move.
    BaseTutorialItem::ShowTutorial();
    engine::GameObject* copy = EnsureSampleInstance(false);
    if (!copy || !_tweens) return;
    std::vector<engine::Vec3> points = PathPoints();
    if (points.empty()) points.push_back(EndPoint());
    RunSequence(_tweens->Path(copy->GetTransform(), std::move(points), 1.0).SetEase(engine::Ease::Linear));
}

HintGesture DragPathTutorialItem::Gesture() const {
    HintGesture g;
    g.kind = HintGesture::Kind::Drag;
    g.points.push_back(GetTransform().Position());
    for (const engine::Vec3& p : PathPoints())
        g.points.push_back(p);
    // Only the press point is there, so no path point is alive; the target gives the drag an end.
    if (g.points.size() == 1) g.points.push_back(PointedPlace().Position());
    return g;
}

} // namespace gameplay
