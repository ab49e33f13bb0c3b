#include "gameplay/painting/PaintingPathTutorialItem.h"

#include "engine/Transform.h"

namespace gameplay {

HintGesture PaintingPathTutorialItem::Gesture() const {
    HintGesture g = DragPathTutorialItem::Gesture();
    if (!g.points.empty()) g.points.front() = Sample().Position();
    return g;
}

} // namespace gameplay
