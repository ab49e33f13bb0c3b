#pragma once
#include "engine/tween/ValueTween.h"

#include <cmath>

namespace engine {

enum class RotateMode {
    Fast,          // the shorter way round; lands on the angle given
    FastBeyond360, // exactly from the start angle to the one given: 720 from 0 is two turns
};

// Degrees about the depth axis. A relative rotation turns by the amount given, beyond 360 degrees too.
class RotationTween final : public ValueTween<float> {
public:
    RotationTween(std::weak_ptr<void> life, const void* key, double duration, std::function<float()> getter,
                  std::function<void(float)> setter, float end, RotateMode mode)
        : ValueTween<float>(std::move(life), key, duration, std::move(getter), std::move(setter), end),
          _mode(mode) {}

protected:
    void Startup() override {
        ValueTween<float>::Startup();
        if (Relative() || _mode == RotateMode::FastBeyond360) return;
        double turn = std::fmod(static_cast<double>(_end) - _from, 360.0);
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        _to = static_cast<float>(_from + turn);
    }

private:
    RotateMode _mode;
};

} // namespace engine
