#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"

namespace engine {
class Animator;
}

namespace core {

// Gives an animator a random playback speed when it starts, so copies of one animation do not move in step.
class AnimatorRandomSpeedModifier : public engine::Component {
public:
    explicit AnimatorRandomSpeedModifier(engine::Animator* animator, float minSpeed = 0.8f,
                                         float maxSpeed = 1.2f);

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> _animator;
    float _minSpeed;
    float _maxSpeed;
};

} // namespace core
