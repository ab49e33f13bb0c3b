#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
class TweenEngine;
} // namespace engine

namespace frontend {

// The title character's train beside the play button. It leaves to the right when the child presses play
// and comes back from the left; the first departure of a run is a long one with extra carriages.
class StartGorvel : public engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr std::string_view Ride = "Ride";
    static constexpr float FirstHideExtra = 50;
    static constexpr float FirstHideTime = 5;
    static constexpr float HideTime = 2;
    static constexpr float ShowDistance = 20;
    static constexpr float ShowTime = 2;

    // True until the first departure of the run.
    static bool FirstLaunch;
    static void ResetStatics() { FirstLaunch = true; }

    void Setup(engine::TweenEngine& tweens, engine::Animator* animator, engine::Transform& hidePoint,
               std::vector<engine::GameObject*> hideCarriages);
    void SetFirstStartHideCurve(engine::EaseCurve curve) { _firstStartHideCurve = std::move(curve); }
    float StartXPos() const { return _startXPos; }
    void SetStartXPos(float x) { _startXPos = x; }

    void ForceHide();
    void Hide(Action callback);
    void Show(Action callback);

protected:
    void Start() override;

private:
    void MoveX(float x, float time, Action onComplete, bool first);
    void SetRide(bool on);
    void SetHideCarriages(bool active);

    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _hidePoint;
    engine::EaseCurve _firstStartHideCurve;
    std::vector<engine::Ref<engine::GameObject>> _hideCarriages;
    float _startXPos = 0;
    engine::Tween _move;
};

} // namespace frontend
