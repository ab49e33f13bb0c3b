#pragma once

namespace engine {
class Transform;
}

namespace gameplay {

// An object the child can act on now, for the inactivity hints: whether a hint for it makes sense, and
// where the hint points (null: the object itself).
class ITutorialItem {
public:
    virtual ~ITutorialItem() = default;
    virtual bool IsAvailable() const = 0;
    virtual engine::Transform* DragTutorialTarget() const = 0;
};

} // namespace gameplay
