#pragma once
#include "engine/Trackable.h"
#include "gameplay/minigames/AbstractGameController.h"

#include <vector>

namespace gameplay {

class BubbleDragAndDropGameController;
class BubbleDragAndDropTarget;
class DragAndDropPreset;

// The bubble example: at the start the first preset that matches the panel gives the items, and the round
// runs on the example's targets.
class BubbleDragAndDropSceneController : public AbstractGameController {
public:
    static constexpr const char* CompletedMessage = "Gameplay completed";

    void SetGameController(BubbleDragAndDropGameController* controller);
    void SetPresets(const std::vector<DragAndDropPreset*>& presets);
    void SetTargets(const std::vector<BubbleDragAndDropTarget*>& targets);

protected:
    void StartGame() override;

private:
    engine::Ref<BubbleDragAndDropGameController> _gameController;
    std::vector<engine::Ref<DragAndDropPreset>> _presets;
    std::vector<engine::Ref<BubbleDragAndDropTarget>> _targets;
};

} // namespace gameplay
