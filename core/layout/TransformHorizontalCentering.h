#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"

#include <vector>

namespace core {

// Spreads objects along the world x axis, centred on 0: either between -|ExtremeValue| and +|ExtremeValue|,
// or `Offset` apart. An authoring aid: nothing calls it while the game runs.
class TransformHorizontalCentering : public engine::Component {
public:
    void SetObjects(std::vector<engine::Ref<engine::GameObject>> objects) { _objects = std::move(objects); }
    float ExtremeValue() const { return _extremeValue; }
    void SetExtremeValue(float value) { _extremeValue = value; }
    float Offset() const { return _offset; }
    void SetOffset(float offset) { _offset = offset; }

    // A single object goes to 0: there is no span to spread it over.
    void RebuildWithExtremeValue();
    void RebuildWithOffset();

private:
    void PlaceAt(std::size_t index, float x);

    std::vector<engine::Ref<engine::GameObject>> _objects;
    float _extremeValue = -8;
    float _offset = 1;
};

} // namespace core
