/*
 * Plays the swipe hint as a tween sequence: the hand fades in, the tutor moves along the path and
 * pauses, and the hand fades out. The last callback calls Show again, so the hint repeats until
 * Hide kills the sequence.
 */
#include "gameplay/commontutorial/SwypeTutor.h"

namespace gameplay::common_tutorial {

void SwypeTutor::Show(const SwypeTutorialObjectSettings& settings) {
    AbstractTutor::Show(settings);
    _tween.Kill();
    GetTransform().SetPosition(settings.StartPos);
    if (!_tweens) return;
    const bool hand = Has(settings.Type, SwypeTutorialType::Hand);
    const bool trail = Has(settings.Type, SwypeTutorialType::Trail);
    engine::Ref<SwypeTutor> self(this);
    engine::Sequence sequence = _tweens->CreateSequence(*this);
    if (hand) sequence.Append(SetVisualAlpha(1, FadeTime)).AppendInterval(PauseTime);
    sequence.AppendCallback([self, trail] {
        if (!self || !self->_trail) return;
        // Show has already moved the tutor back to the start, so clearing here drops any line
        // drawn by that jump before a new one begins.
        self->_trail->Clear();
        self->_trail->SetEmitting(trail);
    });
    if (!settings.Path.empty())
        sequence.Append(_tweens->Path(GetTransform(), settings.Path, MoveTime).SetEase(settings.EaseType));
    sequence.AppendInterval(PauseTime);
    if (hand)
        sequence.Append(SetVisualAlpha(0, FadeTime)).AppendCallback([self] {
            if (self && self->_trail) self->_trail->Clear();
        });
    if (hand) sequence.AppendInterval(PauseTime);
    // With a path and a delay of 2, a round takes 0.4 + 0.2 + 0.8 + 0.2 + 0.4 + 0.2 + 2 = 4.2 with
    // the hand, and 0.8 + 0.2 + 2 = 3 without it.
    sequence.AppendInterval(settings.RepeatDelayTime).AppendCallback([self, settings] {
        if (self) self->Show(settings);
    });
    _tween = sequence;
}

void SwypeTutor::Hide() {
    _tween.Kill();
    if (_tweens) SetVisualAlpha(0, HideTime);
    if (auto* trail = _trail.Get()) trail->SetEmitting(false);
}

} // namespace gameplay::common_tutorial
