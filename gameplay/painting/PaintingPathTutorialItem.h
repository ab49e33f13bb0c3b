#pragma once
#include "gameplay/tutorial/DragPathTutorialItem.h"

namespace gameplay {

// The painting hint on a figure's point: while the point waits for the drop, a ghost of the drop glides
// from where the drop is through the rest of the figure. The gesture it shows starts at the drop too,
// since the drop, not the waiting point, is what the finger takes.
class PaintingPathTutorialItem : public DragPathTutorialItem {
public:
    HintGesture Gesture() const override;
};

} // namespace gameplay
