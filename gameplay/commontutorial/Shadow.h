#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace engine {
class TweenEngine;
}

namespace gameplay::common_tutorial {

// The darkening behind a highlighted object; while shown, its collider takes the touches meant for
// everything under it.
class Shadow : public engine::Component {
public:
    static constexpr double FadeTime = 0.2;

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    void SetSprite(engine::Renderer* sprite);
    void SetCollider(engine::Collider* collider);
    void SetShowAlpha(float alpha) { _showAlpha = alpha; }
    void Show();
    void Hide();

private:
    void Fade(float alpha, bool colliderAfter);

    engine::TweenEngine* _tweens = nullptr;
    float _showAlpha = 0.6f;
    engine::Ref<engine::Renderer> _sprite;
    engine::Ref<engine::Collider> _collider;
    engine::Tween _tween;
};

} // namespace gameplay::common_tutorial
