#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace core {

// A drifting sky: moves the cloud's local x from where it starts to Offset in Movetime seconds, linear, and
// starts over from the start, without end. Scaled time.
class SkyMoveAnimation : public engine::Component {
public:
    float Offset = 0;
    float Movetime = 30;

    void SetCloud(engine::GameObject* cloud) { _cloud = cloud; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> _cloud;
    float _startX = 0;
    double _elapsed = 0;
    bool _running = false;
};

} // namespace core
