#pragma once
#include "engine/Component.h"

namespace core {

// The loading spinner: turns about the depth axis up to 360 degrees at 500 degrees a second, linear, and
// starts over from where it began, without end. Scaled time.
class RotateIconLoad : public engine::Component {
public:
    static constexpr float DegreesPerSecond = 500;

protected:
    void Start() override;
    void Update() override;

private:
    float _startRotation = 0;
    double _elapsed = 0;
    bool _running = false;
};

} // namespace core
