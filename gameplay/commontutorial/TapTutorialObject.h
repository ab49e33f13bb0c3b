#pragma once
#include "engine/Math.h"
#include "gameplay/commontutorial/AbstractVisualTutorialObject.h"

namespace gameplay::common_tutorial {

// Shows the tap hand on its object's target, moved by an offset.
class TapTutorialObject : public AbstractVisualTutorialObject {
public:
    void SetOffset(engine::Vec3 offset) { _offset = offset; }
    void ShowTutorial() override;
    void HideTutorial() override;

private:
    engine::Vec3 _offset;
};

} // namespace gameplay::common_tutorial
