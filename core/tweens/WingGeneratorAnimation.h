#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {
class TweenEngine;
}

namespace core::tweens {

// Turns a wing about the depth axis without end, one full turn every 6.5 to 8 seconds (drawn once).
class WingGeneratorAnimation : public engine::Component {
public:
    static constexpr float MinTurnSeconds = 6.5f;
    static constexpr float MaxTurnSeconds = 8.0f;

    explicit WingGeneratorAnimation(engine::TweenEngine& tweens) : _tweens(tweens) {}

    void SetWing(engine::Transform* wing) {
        _wing = wing ? engine::Ref<engine::GameObject>(&wing->Owner()) : nullptr;
    }
    const engine::Tween& Turning() const { return _turning; }

protected:
    void Start() override;

private:
    engine::TweenEngine& _tweens;
    engine::Ref<engine::GameObject> _wing;
    engine::Tween _turning;
};

} // namespace core::tweens
