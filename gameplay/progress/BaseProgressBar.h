#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
class TweenEngine;
}

namespace gameplay {

// How far the level is: a bar whose width goes from _minValue (progress 0) to _maxValue (progress 1).
class BaseProgressBar : public engine::Component {
public:
    static constexpr double ProgressTime = 0.25;

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    // The width setter of the drawn bar; its height is its own.
    void SetWidthSetter(std::function<void(float)> setWidth) { _setWidth = std::move(setWidth); }
    void SetRange(float minValue, float maxValue);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

    // Eases from where the bar is now (also in the middle of an earlier change).
    virtual void SetProgress(float progress);
    float CurrentProgress() const { return _currentProgress; }
    float CurrentWidth() const { return _currentWidth; }

private:
    void Apply(float progress);

    engine::TweenEngine* _tweens = nullptr;
    std::function<void(float)> _setWidth;
    float _minValue = 0;
    float _maxValue = 1;
    float _currentProgress = 0;
    float _currentWidth = 0;
    engine::Tween _tween;
};

} // namespace gameplay
