/*
 * Builds the hint's path from the figure's current index each time it is asked for, so the hint
 * shrinks as the painting advances. ShowTutorial and Gesture both draw on RemainingPath.
 */
#include "gameplay/painting/PaintingPathTutorialItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gameplay/painting/PaintingInputController.h"
#include "gameplay/painting/PaintingPoint.h"
#include "gameplay/painting/PaintingPointsConnectionSet.h"

namespace gameplay {

std::vector<engine::Transform*> PaintingPathTutorialItem::RemainingPath() const {
    std::vector<engine::Transform*> path;
    auto* input = Owner().GetComponent<PaintingInputController>();
    auto* figure = input ? input->Figure() : nullptr;
    if (!figure || figure->IsComplete) return path;
    const auto points = figure->Points();
    const int n = static_cast<int>(points.size());
    if (n == 0) return path;
    // The modulo closes the path on point 0: with 4 points and current index 1, k runs 2, 3, 4 and
    // gives points 2, 3, 0.
    for (int k = figure->CurrentIndex() + 1; k <= n; ++k)
        path.push_back(&points[static_cast<std::size_t>(k % n)]->GetTransform());
    return path;
}

void PaintingPathTutorialItem::ShowTutorial() {
    SetPath(RemainingPath());
    DragPathTutorialItem::ShowTutorial();
}

HintGesture PaintingPathTutorialItem::Gesture() const {
    HintGesture g;
    g.kind = HintGesture::Kind::Drag;
    g.points.push_back(GetTransform().Position());
    for (engine::Transform* t : RemainingPath())
        g.points.push_back(t->Position());
    // The drop's own position alone means nothing is left to paint, so there is no drag to show.
    if (g.points.size() == 1) g.kind = HintGesture::Kind::None;
    return g;
}

} // namespace gameplay
