/*
 * Draws the line as a sliced sprite, turned and stretched to reach a target; SetTarget does the
 * turn and hands the length to SetLineLength in pixels.
 */
#include "gameplay/mechanics/PointsConnectionSegment.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/SlicedSpriteRenderer.h"

#include <cmath>
#include <numbers>

namespace gameplay {

void PointsConnectionSegment::SetLine(engine::GameObject* lineTransform,
                                      engine::SlicedSpriteRenderer* lineSprite) {
    _connectingLineTransform = lineTransform;
    _connectingLineSprite = lineSprite;
}

void PointsConnectionSegment::SetLineLength(float length) {
    auto* sprite = _connectingLineSprite.Get();
    if (!sprite) return;
    // Only the length changes; while the sprite has no width set, its own size supplies one.
    const float width = sprite->Dimensions().x > 0 ? sprite->Dimensions().x : sprite->Size().x;
    sprite->SetDimensions({width, length});
}

void PointsConnectionSegment::SetTarget(engine::Vec3 target) {
    auto* line = _connectingLineTransform.Get();
    if (!line) return;
    engine::Transform& t = line->GetTransform();
    const engine::Vec3 origin = t.Position();
    // Measured from target to origin, so the sprite's up axis points away from the target: one
    // straight below gives 0 degrees, one straight to the right gives 90.
    const float dx = origin.x - target.x;
    const float dy = origin.y - target.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The up axis (0, 1) turned by r degrees is (-sin r, cos r); a zero-length line keeps its turn.
    if (distance > 0) t.SetRotation(std::atan2(-dx, dy) * 180.0f / std::numbers::pi_v<float>);
    SetLineLength(distance * engine::SlicedSpriteRenderer::PixelsPerUnit);
}

} // namespace gameplay
