#pragma once
#include "gameplay/level/DragGameplayController.h"

namespace gameplay {

// The practice level with an opening phrase picked at random and no screen report.
class PracticeDragGameplayController : public DragGameplayController {
public:
    void StartGameplay() override;
};

} // namespace gameplay
