/*
 * Stretches a line by moving point 1 of its renderer, while point 0 is left as it was set up.
 */
#include "gameplay/mechanics/LineRendererPointsConnectionSegment.h"

#include "engine/Transform.h"
#include "engine/render/LineRenderer.h"

namespace gameplay {

void LineRendererPointsConnectionSegment::SetLineRenderer(engine::LineRenderer* line) {
    _lineRenderer = line;
}

void LineRendererPointsConnectionSegment::SetLineLength(float /*length*/) {
    if (auto* line = _lineRenderer.Get()) line->SetPosition(1, {0, 0, 0});
}

void LineRendererPointsConnectionSegment::SetTarget(engine::Vec3 target) {
    auto* line = _lineRenderer.Get();
    if (!line) return;
    // The target comes in world space; z is dropped so the line stays in the point's own plane.
    engine::Vec3 local = GetTransform().InverseTransformPoint(target);
    local.z = 0;
    line->SetPosition(1, local);
}

} // namespace gameplay
