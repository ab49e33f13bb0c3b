/*
 * Maps blend modes to SDL's and builds bounding rects from points.
 */
#include "engine/render/Renderer.h"

#include "engine/Transform.h"

#include <algorithm>

namespace engine {

SDL_BlendMode ToSdlBlendMode(BlendMode mode) {
    switch (mode) {
    case BlendMode::Add:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
        return SDL_BLENDMODE_MUL;
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Blend:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

void BoundsBuilder::Add(Vec2 p) {
    // The first point sets both corners, so the origin is not drawn into the rect.
    _min = _any ? Vec2{std::min(_min.x, p.x), std::min(_min.y, p.y)} : p;
    _max = _any ? Vec2{std::max(_max.x, p.x), std::max(_max.y, p.y)} : p;
    _any = true;
}

Rect BoundsOf(const Transform& transform, std::initializer_list<Vec2> localPoints) {
    const Affine2D m = transform.WorldMatrix();
    BoundsBuilder bounds;
    // Points are transformed before they are added, so the rect encloses a turned object's corners
    // where they really are.
    for (Vec2 p : localPoints)
        bounds.Add(m.Apply(p));
    return bounds.Result();
}

} // namespace engine
