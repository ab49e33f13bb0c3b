#pragma once
#include "gameplay/mechanics/AbstractPointsConnectionSegment.h"

namespace engine {
class LineRenderer;
}

namespace gameplay {

// A point whose line is a two-point line renderer from the point's origin.
class LineRendererPointsConnectionSegment : public AbstractPointsConnectionSegment {
public:
    void SetLineRenderer(engine::LineRenderer* line);

    // Whatever the length, the line goes back to its origin: this kind has no partial length.
    void SetLineLength(float length) override;
    void SetTarget(engine::Vec3 target) override;

private:
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

} // namespace gameplay
