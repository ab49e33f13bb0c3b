#pragma once
#include "engine/Trackable.h"

#include <memory>

namespace engine {

class Transform;

// What a tween lives on and is found by. Its life is that of a Trackable owner: once the owner dies the
// tween dies silently, so nothing it captured is touched after death. Its key is what IsTweening and
// KillAll match: the owner itself, a transform (whose game object is the owner), or a key the owner names.
class TweenTarget {
public:
    TweenTarget(const Trackable& owner) : _life(owner.LifeToken()), _key(&owner) {}
    TweenTarget(const Transform& transform);
    TweenTarget(const Trackable& owner, const void* key) : _life(owner.LifeToken()), _key(key) {}

    const std::weak_ptr<void>& Life() const { return _life; }
    const void* Key() const { return _key; }

private:
    std::weak_ptr<void> _life;
    const void* _key = nullptr;
};

} // namespace engine
