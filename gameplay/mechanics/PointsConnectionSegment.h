#pragma once
#include "gameplay/mechanics/AbstractPointsConnectionSegment.h"

namespace engine {
class GameObject;
class SlicedSpriteRenderer;
} // namespace engine

namespace gameplay {

// A point whose line is a sliced sprite, turned so its upward axis points from the target back to the
// line's origin and stretched to the distance (100 pixels a unit).
class PointsConnectionSegment : public AbstractPointsConnectionSegment {
public:
    void SetLine(engine::GameObject* lineTransform, engine::SlicedSpriteRenderer* lineSprite);

    void SetLineLength(float length) override;
    void SetTarget(engine::Vec3 target) override;

private:
    engine::Ref<engine::GameObject> _connectingLineTransform;
    engine::Ref<engine::SlicedSpriteRenderer> _connectingLineSprite;
};

} // namespace gameplay
