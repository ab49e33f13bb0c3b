#pragma once
#include "engine/Math.h"
#include "engine/input/UIItemHelper.h"

namespace engine {

// Moves its object with the pointer that presses its item, in the plane of the press camera; the object's
// depth is left alone. Its item does not click while the follower is enabled.
class UIDragFollower : public UIItemHelper {
public:
    // From the pointer's world point to the object's position. Each press sets it to where the object was
    // grabbed, so it does not jump; it may be changed (eased) during the drag.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

protected:
    void ItemPressed(UIItem& item) override;
    void ItemPointerMoved(UIItem& item) override;
    void ItemReleased(UIItem& item) override;
    // After the frame's updates, so an offset eased in this frame is applied in it.
    void LateUpdate() override;

private:
    void Follow(const UIItem& item);

    Vec2 _offset;
    bool _following = false;
};

} // namespace engine
