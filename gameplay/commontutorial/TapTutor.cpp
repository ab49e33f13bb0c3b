/*
 * Plays the tap hint as a repeating sequence of fade in, presses, fade out and wait, until Hide
 * kills it.
 */
#include "gameplay/commontutorial/TapTutor.h"

namespace gameplay::common_tutorial {

void TapTutor::Show(const TapTutorialObjectSettings& settings) {
    AbstractTutor::Show(settings);
    engine::Transform& t = GetTransform();
    t.SetLocalScale({1, 1, 1});
    // Takes only x and y from the settings; the tutor keeps its own z.
    t.SetPosition({settings.Position.x, settings.Position.y, t.Position().z});
    _tween.Kill();
    if (!_tweens) return;
    engine::Ref<TapTutor> self(this);
    engine::Sequence sequence = _tweens->CreateSequence(*this);
    sequence.Append(SetVisualAlpha(1, FadeTime));
    // Yoyo reverses every second loop, so from a scale of 1 the four loops end at 0.9, 1, 0.9 and
    // 1. An odd count would leave the hand shrunk.
    if (auto* root = _visualRoot.Get())
        sequence.Append(_tweens->Scale(root->GetTransform(), PressScale, PressTime)
                            .SetLoops(Presses, engine::LoopType::Yoyo));
    sequence.Append(SetVisualAlpha(0, FadeTime))
        .AppendInterval(settings.RepeatDelayTime)
        .AppendCallback([self, settings] {
            if (self) self->Show(settings);
        });
    _tween = sequence;
}

void TapTutor::Hide() {
    _tween.Kill();
    if (_tweens) SetVisualAlpha(0, FadeTime);
}

} // namespace gameplay::common_tutorial
