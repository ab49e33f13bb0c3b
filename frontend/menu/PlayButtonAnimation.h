#pragma once
#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/Task.h"
#include "engine/Trackable.h"

#include <vector>

namespace engine {
class GameObject;
class Renderer;
class TweenEngine;
} // namespace engine

namespace frontend {

// The play button's entrance (fade in, shrink, one spin while growing back), its endless breathing and
// the glare sweeping over it, and its exit (grow and fade out). It animates the object it is on.
class PlayButtonAnimation : public engine::Component {
public:
    static constexpr float HiddenScale = 3;
    static constexpr float FadeInTime = 0.5f;
    static constexpr float ShrinkScale = 0.7f;
    static constexpr float ShrinkTime = 0.7f;
    static constexpr float SpinTime = 1.3f;
    static constexpr float SpinDegrees = -360;
    static constexpr float SettleWait = 2;
    static constexpr float BreathScale = 1.2f;
    static constexpr float BreathTime = 1;
    static constexpr float GlarePause = 0.5f;
    static constexpr float HideTime = 0.5f;

    void Setup(engine::TweenEngine& tweens, std::vector<engine::Renderer*> spriteRenderer,
               engine::GameObject* glares, float xOffset, float time);

    void Show();
    void Hide();
    // Resumable tasks; StartAnimation is the entrance, ButtonAnimation one glare sweep that starts the next.
    void StartAnimation();
    engine::Task StartAnimationTask();
    engine::Task ButtonAnimation();

    bool IsAnimating() const;

protected:
    void Start() override;

private:
    void FadeSprites(float alpha, float time);
    void KillTweens();

    engine::TweenEngine* _tweens = nullptr;
    std::vector<engine::Ref<engine::Renderer>> spriteRenderer;
    engine::Ref<engine::GameObject> _glares;
    float _xOffset = 0;
    float _time = 1;
};

} // namespace frontend
