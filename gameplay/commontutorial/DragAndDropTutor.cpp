/*
 * Plays the drag hint as one tween sequence that restarts itself. Show puts the tutor at the
 * start, hangs the phantom on its parent, then queues grip, move and release; the last callback
 * calls Show again with a copy of the settings. Hide kills the sequence, which also ends the
 * repeats, and fades out hand and phantom.
 */
#include "gameplay/commontutorial/DragAndDropTutor.h"

namespace gameplay::common_tutorial {

void DragAndDropTutor::Show(const DragAndDropObjectSettings& settings) {
    AbstractTutor::Show(settings);
    GetTransform().SetPosition(settings.StartPos);
    const bool hand = Has(settings.Type, DragAndDropTutorialType::Hand);
    DragAndDropPhantom* phantom = Has(settings.Type, DragAndDropTutorialType::Phantom) ? _currentPhantom : nullptr;
    if (phantom && phantom->Object()) {
        engine::Transform& t = phantom->Object()->GetTransform();
        // With no parent set, the phantom hangs on the tutor itself and so travels with its move.
        t.SetParent(_phantomsParent ? &_phantomsParent->GetTransform() : &GetTransform(), false);
        t.SetLocalPosition({});
    }
    _tween.Kill();
    if (!_tweens) return;
    engine::Ref<DragAndDropTutor> self(this);
    engine::Sequence sequence = _tweens->CreateSequence(*this);
    engine::GameObject* root = _visualRoot.Get();
    if (hand) {
        sequence.Append(SetVisualAlpha(1, FadeTime));
        if (root) sequence.Append(_tweens->Scale(root->GetTransform(), GripScale, GripTime));
        sequence.AppendInterval(GripTime);
    }
    if (phantom) sequence.AppendCallback([phantom] { phantom->SetAlpha(PhantomAlpha, 0); });
    sequence.Append(_tweens->Move(GetTransform(), settings.TargetPos, MoveTime).SetEase(engine::Ease::Linear));
    // This fade is the phantom's own tween outside the sequence, so the hand's release does not
    // wait for it.
    if (phantom) sequence.AppendCallback([phantom] { phantom->SetAlpha(0, PhantomFadeTime); });
    if (hand) {
        sequence.AppendInterval(GripTime);
        if (root) sequence.Append(_tweens->Scale(root->GetTransform(), 1, GripTime));
        sequence.Append(SetVisualAlpha(0, GripTime));
    }
    // With hand, visual root and a delay of 2, a round takes 0.4 + 0.2 + 0.2 + 0.8 + 0.2 + 0.2 +
    // 0.2 + 2 = 4.2.
    sequence.AppendInterval(settings.RepeatDelayTime).AppendCallback([self, settings] {
        if (self) self->Show(settings);
    });
    _tween = sequence;
}

void DragAndDropTutor::Hide() {
    _tween.Kill();
    if (_tweens) SetVisualAlpha(0, GripTime);
    if (_currentPhantom) _currentPhantom->SetAlpha(0, GripTime);
}

} // namespace gameplay::common_tutorial
