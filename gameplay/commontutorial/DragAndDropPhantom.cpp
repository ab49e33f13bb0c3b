/*
 * Fades a copied object's renderers together: the constructor collects them once, and each ref is
 * tested before use, so a renderer that has gone is skipped.
 */
#include "gameplay/commontutorial/DragAndDropPhantom.h"

namespace gameplay::common_tutorial {

DragAndDropPhantom::DragAndDropPhantom(engine::GameObject& object, engine::TweenEngine* tweens)
    : _object(&object), _tweens(tweens) {
    for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(true))
        _sprites.emplace_back(r);
}

float DragAndDropPhantom::Alpha() const {
    for (const auto& s : _sprites)
        if (s) return s->GetColor().a;
    return 0;
}

void DragAndDropPhantom::SetAlpha(float alpha, double time) {
    for (auto& ref : _sprites) {
        engine::Renderer* s = ref.Get();
        if (!s) continue;
        // Ends this sprite's earlier fade, which would otherwise keep writing over the new alpha.
        // The target pairs sprite and phantom, and the new tween below must use the same pair to
        // be found here.
        if (_tweens) _tweens->KillAll(engine::TweenTarget(*s, this));
        if (time <= 0 || !_tweens) {
            s->SetAlpha(alpha);
            continue;
        }
        _tweens->To(engine::TweenTarget(*s, this), [s] { return s->GetColor().a; },
                    [s](float a) { s->SetAlpha(a); }, alpha, time);
    }
}

} // namespace gameplay::common_tutorial
