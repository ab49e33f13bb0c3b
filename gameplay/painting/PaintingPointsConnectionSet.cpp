/*
 * Runs one figure of connectable points: moving the active index updates the points' looks and
 * leaves colliders on only for the active point and the next. When the set reports completion, the
 * subscription made on enable switches the drawing input off. Sprites, outlines and the input are
 * held as refs and looked up at each use, so one that has gone is skipped.
 */
#include "gameplay/painting/PaintingPointsConnectionSet.h"

#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/painting/PaintingInputController.h"
#include "gameplay/painting/PaintingPoint.h"

namespace gameplay {

void PaintingPointsConnectionSet::SetInputController(PaintingInputController* input) {
    _inputController = input;
}

void PaintingPointsConnectionSet::SetItemSprites(const std::vector<engine::Renderer*>& sprites) {
    _itemSprites.clear();
    for (auto* s : sprites)
        if (s) _itemSprites.emplace_back(s);
}

void PaintingPointsConnectionSet::SetOutlines(const std::vector<engine::Renderer*>& outlines) {
    _outlines.clear();
    for (auto* s : outlines)
        if (s) _outlines.emplace_back(s);
}

PaintingInputController* PaintingPointsConnectionSet::InputController() const {
    return _inputController.Get();
}

// Built afresh on each call, skipping dead refs and segments of other types, so a position here
// can differ from the segment index.
std::vector<PaintingPoint*> PaintingPointsConnectionSet::Points() const {
    std::vector<PaintingPoint*> out;
    for (const auto& ref : Segments())
        if (auto* p = dynamic_cast<PaintingPoint*>(ref.Get())) out.push_back(p);
    return out;
}

void PaintingPointsConnectionSet::Start() {
    for (auto& ref : _itemSprites)
        if (auto* s = ref.Get()) {
            s->SetAlpha(0);
            s->SetEnabled(false);
        }
}

void PaintingPointsConnectionSet::OnEnable() {
    engine::Ref<PaintingPointsConnectionSet> self(this);
    // The callback holds a ref rather than a bare this, so a completion arriving after the set is
    // gone does nothing.
    _completed = OnSetCompleted.Subscribe([self] {
        if (auto* s = self.Get()) s->DisableInput();
    });
}

void PaintingPointsConnectionSet::OnDisable() {
    _completed.Reset();
}

void PaintingPointsConnectionSet::ActivateSegment(int index) {
    // A refused index leaves colliders and looks as they were.
    if (!SelectSegments(index)) return;
    auto* active = dynamic_cast<PaintingPoint*>(ActiveSegment());
    auto* next = dynamic_cast<PaintingPoint*>(NextSegment());
    // Every collider goes off before the active and next ones go on; otherwise points of the
    // previous step would stay touchable.
    for (PaintingPoint* p : Points())
        p->SetColliderState(false);
    if (active && index != 0) active->SetConnected();
    if (active) active->SetColliderState(true);
    if (next) next->SetColliderState(true);
    if (active && index == 0) {
        active->ShowLook(PointsConnectionSegmentState::Connected);
        active->ForceActivateUIItem();
    }
    // When next and active are the same point, the waiting look must not replace the one just
    // given above.
    if (next && next != active) next->SetWaitingConnect();
}

void PaintingPointsConnectionSet::DisableInput() {
    if (auto* input = _inputController.Get()) input->Owner().SetActive(false);
}

void PaintingPointsConnectionSet::DisableOutline() {
    for (auto& ref : _outlines) {
        auto* outline = ref.Get();
        if (!outline) continue;
        if (!_tweens) {
            outline->SetAlpha(0);
            outline->SetEnabled(false);
            continue;
        }
        // An earlier fade on this outline is stopped first, so two tweens never drive the same
        // alpha.
        _tweens->KillAll(*outline);
        engine::Ref<engine::Renderer> target(outline);
        core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *outline, 0,
                                                         static_cast<float>(OutlineFadeTime), [target] {
                                                             if (target) target->SetEnabled(false);
                                                         });
    }
}

void PaintingPointsConnectionSet::SetArrows() {
    for (PaintingPoint* p : Points()) {
        engine::Transform* line = p->Owner().FindChild("line");
        engine::Transform* arrow = p->Owner().FindChild("arrow");
        if (!line || !arrow) {
            engine::LogWarning("PaintingPointsConnectionSet", "Arrows failed: " + Owner().Name());
            // Only the incomplete point goes without a guide; the loop carries on with the rest.
            continue;
        }
        std::vector<engine::Renderer*> guide;
        for (engine::Transform* t : {line, arrow})
            for (auto* r : t->Owner().GetComponentsInChildren<engine::Renderer>(true))
                guide.push_back(r);
        p->SetArrow(guide);
    }
}

} // namespace gameplay
