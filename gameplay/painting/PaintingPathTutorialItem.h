#pragma once
#include "gameplay/tutorial/DragPathTutorialItem.h"

#include <vector>

namespace engine {
class Transform;
}

namespace gameplay {

// The painting hint, on the drop of paint: while the figure waits for the finger, a ghost of the drop
// glides from the drop through the points still to paint and back to the first one; the gesture it shows
// is that way, so it starts where the finger takes the drop.
class PaintingPathTutorialItem : public DragPathTutorialItem {
public:
    void ShowTutorial() override;
    HintGesture Gesture() const override;

    // The points still to paint, the waiting one first and the first point last.
    std::vector<engine::Transform*> RemainingPath() const;
};

} // namespace gameplay
