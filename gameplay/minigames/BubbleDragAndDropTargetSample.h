#pragma once
#include "gameplay/mechanics/BubbleDragAndDropTarget.h"

namespace gameplay {

// A drop place that accepts exactly one id.
class BubbleDragAndDropTargetSample : public BubbleDragAndDropTarget {
public:
    void SetId(int id) { _id = id; }
    int TargetId() const { return _id; }
    bool Compare(int id) const override { return id == _id; }

private:
    int _id = 0;
};

} // namespace gameplay
