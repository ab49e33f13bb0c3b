/*
 * Builds a transform's target: its owner's life, its own address as key.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

TweenTarget::TweenTarget(const Transform& transform)
    : _life(transform.Owner().LifeToken()), _key(&transform) {}

} // namespace engine
