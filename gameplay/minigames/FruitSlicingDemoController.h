#pragma once
#include "engine/Trackable.h"
#include "engine/render/Camera.h"
#include "gameplay/minigames/AbstractGameController.h"
#include "gameplay/minigames/FruitSlicingFruitLauncher.h"
#include "gameplay/minigames/FruitSlicingSwypeController.h"
#include "gameplay/minigames/IFruitSlicingController.h"

namespace gameplay {

// The fruit game: ten cuts end it. After each cut the rhythm of launches starts over: one fruit a second
// later, then one every launch period.
class FruitSlicingDemoController : public AbstractGameController, public IFruitSlicingController {
public:
    static constexpr int FRUITS_CUTS_COUNT_TO_WIN = 10;

    void SetMainCamera(engine::Camera* camera);
    void SetLauncher(FruitSlicingFruitLauncher* launcher);
    void SetSwypeController(FruitSlicingSwypeController* swype);
    void FruitCutted() override;
    int Cuts() const { return _currentFruitCuts; }

protected:
    void InitGame() override;
    void StartGame() override;

private:
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<FruitSlicingFruitLauncher> fruitLauncher;
    engine::Ref<FruitSlicingSwypeController> _swypeController;
    int _currentFruitCuts = 0;
};

} // namespace gameplay
