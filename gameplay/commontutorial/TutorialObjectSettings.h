#pragma once
#include "engine/Math.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace gameplay::common_tutorial {

// What every tutor is told when it shows.
struct AbstractTutorialObjectSettings {
    float RepeatDelayTime = 2;
    float VisualRotationZ = 0;
};

struct TapTutorialObjectSettings : AbstractTutorialObjectSettings {
    engine::Vec3 Position;
};

// Flag sets: an object with neither flag shows no visual.
enum class SwypeTutorialType { Hand = 1, Trail = 2 };
enum class DragAndDropTutorialType { Hand = 1, Phantom = 2 };
inline bool Has(int flags, SwypeTutorialType f) { return (flags & static_cast<int>(f)) != 0; }
inline bool Has(int flags, DragAndDropTutorialType f) { return (flags & static_cast<int>(f)) != 0; }

struct SwypeTutorialObjectSettings : AbstractTutorialObjectSettings {
    int Type = 0; // SwypeTutorialType flags
    engine::Vec3 StartPos;
    std::vector<engine::Vec3> Path;
    engine::Ease EaseType = engine::Ease::InOutSine;
};

struct DragAndDropObjectSettings : AbstractTutorialObjectSettings {
    engine::Vec3 StartPos;
    engine::Vec3 TargetPos;
    int Type = 0; // DragAndDropTutorialType flags
    engine::GameObject* Phantom = nullptr;
};

// Where a visual hint's tutor turns: a set angle, or upright above the middle of the screen and upside
// down below it.
struct TutorialRotationSettings {
    bool _autoRotation = true;
    float _manualRotationZ = 0;
};

} // namespace gameplay::common_tutorial
