#pragma once
#include "core/utils/GenericPool.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "gameplay/minigames/FruitSlicingBaseFruit.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Container;
}

namespace gameplay {

class IFruitSlicingController;

// Throws pooled fruits up from below the screen, one every launch period, each on an arc to a random apex.
class FruitSlicingFruitLauncher : public engine::Component {
public:
    static constexpr int PoolCapacity = 10;

    struct Waypoints {
        engine::Transform* left = nullptr;  // the play area's horizontal limits
        engine::Transform* right = nullptr;
        engine::Transform* fruitStart = nullptr; // height and depth of the throw
        engine::Transform* cuttedEnd = nullptr;  // where halves fall to
        engine::Transform* screenTop = nullptr;  // the range of apex heights
        engine::Transform* screenBottom = nullptr;
    };

    void SetContainer(engine::Container* container) { _diContainer = container; }
    void SetFruitTemplates(std::vector<std::string> paths) { _fruitTemplates = std::move(paths); }
    void SetPoolParent(engine::Transform* parent);
    void SetWaypoints(Waypoints waypoints);
    float LauchTime() const { return _lauchTime; }
    void SetLauchTime(float seconds) { _lauchTime = seconds; }

    // Makes a pool of every template; with none, a log line and no launch ever.
    virtual void Initialize(IFruitSlicingController* gameController, std::function<void()> onCuttedPartsDropped);
    void StartLaucher(float startDelay);
    void StopLaucher();
    void LauchFruit() { LauchFruit(0); }
    virtual void LauchFruit(float delay);

    bool IsLaunching() const { return _launching; }
    int Launched() const { return _launched; }
    const std::vector<std::unique_ptr<FruitSlicingBaseFruit::Pool>>& Pools() const { return _fruitPools; }

private:
    engine::Container* _diContainer = nullptr;
    std::vector<std::string> _fruitTemplates;
    std::vector<std::unique_ptr<FruitSlicingBaseFruit::Pool>> _fruitPools;
    engine::Ref<engine::GameObject> _fruitPoolParent;
    float _lauchTime = 3.5f;
    // Way points by their objects: a transform lives as long as its object.
    engine::Ref<engine::GameObject> _leftWP, _rightWP, _fruitStartWp, _fruitCuttedEndWp, _screenTopWp,
        _screenBottomWp;
    IFruitSlicingController* _gameController = nullptr;
    std::function<void()> _onCuttedPartsDropped;
    engine::CallHandle _repeating{};
    bool _launching = false;
    int _launched = 0;
};

} // namespace gameplay
