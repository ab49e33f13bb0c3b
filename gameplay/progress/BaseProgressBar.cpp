/*
 * Turns a progress value into a bar width and hands it to the width setter. SetProgress either
 * applies the value at once or eases towards it, with each tween step passing through Apply.
 */
#include "gameplay/progress/BaseProgressBar.h"

#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

namespace gameplay {

void BaseProgressBar::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    Apply(_currentProgress);
}

void BaseProgressBar::Apply(float progress) {
    _currentProgress = progress;
    // A NaN progress (a level with no places) draws as empty rather than poisoning the bar.
    const float t = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
    // With a range of 20 to 220, progress 0.25 gives 20 + 200 * 0.25 = 70; progress 1.5 is clamped
    // and gives 220.
    _currentWidth = _minValue + (_maxValue - _minValue) * t;
    if (_setWidth) _setWidth(_currentWidth);
}

void BaseProgressBar::SetProgress(float progress) {
    if (!std::isfinite(progress)) progress = 0;
    // The old tween must stop first, or both would write the progress.
    _tween.Kill();
    if (!_tweens) {
        Apply(progress);
        return;
    }
    engine::Ref<BaseProgressBar> self(this);
    _tween = _tweens
                 ->To(
                     *this, [self] { return self ? self->_currentProgress : 0.0f; },
                     [self](float p) {
                         if (self) self->Apply(p);
                     },
                     progress, ProgressTime)
                 .SetEase(engine::Ease::OutCubic);
}

} // namespace gameplay
