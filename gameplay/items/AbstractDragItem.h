#pragma once
#include "core/ui/AbstractToucheObject.h"

namespace engine {
class UIDragFollower;
}

namespace gameplay {

// Something the child drags: a press starts the drag, a release ends it, and while held OnDrag runs every
// frame. Switching dragging off also switches off the collider and the drag follower, so the object takes
// no touches at all.
class AbstractDragItem : public core::AbstractToucheObject {
public:
    bool IsDrag() const { return _isDrag; }
    virtual bool DragEnabled() const { return _dragEnabled; }
    virtual void SetDragEnabled(bool enabled);
    engine::UIDragFollower* DragFollower() const { return _follower.Get(); }

protected:
    void Awake() override;
    void Update() override;

    virtual void OnDrag() {}
    virtual void StartDrag() = 0;
    virtual void EndDrag() = 0;

    void Presed() override;
    void Action() override {}
    void Released() override;

private:
    engine::Ref<engine::UIDragFollower> _follower;
    bool _isDrag = false;
    bool _dragEnabled = true;
};

} // namespace gameplay
