#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"

#include <string>

namespace frontend {

// The frame-rate meter: the unscaled frame time smoothed by a tenth each frame, as
// "{ms:0.0} ms ({fps:0.} fps)". Enabled is whether its object is active.
class FpsMetre : public engine::Component {
public:
    void Setup(engine::Label& label) { _label = engine::Ref<engine::Label>(label); }
    bool Enabled() const;
    void SetEnabled(bool enabled);
    static std::string Format(float smoothedSeconds);
    float Smoothed() const { return _deltaTime; }

protected:
    void Update() override;

private:
    engine::Ref<engine::Label> _label;
    float _deltaTime = 0;
};

} // namespace frontend
