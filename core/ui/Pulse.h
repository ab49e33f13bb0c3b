#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace core {

// Breathes without end: from its start scale to MaxSize on every axis in TimePulse seconds and back, linear.
// Scaled time.
class Pulse : public engine::Component {
public:
    float MaxSize = 1.2f;
    float TimePulse = 1.5f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vec3 _from{1, 1, 1};
    double _elapsed = 0;
    bool _running = false;
};

} // namespace core
