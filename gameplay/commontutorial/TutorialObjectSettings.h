#pragma once
#include "engine/Math.h"

namespace gameplay::common_tutorial {

// What every tutor is told when it shows.
struct AbstractTutorialObjectSettings {
    float RepeatDelayTime = 2;
    float VisualRotationZ = 0;
};

struct TapTutorialObjectSettings : AbstractTutorialObjectSettings {
    engine::Vec3 Position;
};

// Where a visual hint's tutor turns: a set angle, or upright above the middle of the screen and upside
// down below it.
struct TutorialRotationSettings {
    bool _autoRotation = true;
    float _manualRotationZ = 0;
};

} // namespace gameplay::common_tutorial
