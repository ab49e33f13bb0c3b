/*
 * Turns presses on the drop or on a figure's points into painting, by moving the drop under one
 * pointer. OnEnable subscribes to the items; a press records its item and finger and calls Down,
 * Update then moves the drop and calls Drag each frame, and the release sends the drop back and
 * calls Up. The pressed state comes from the base class, while the finger, the item and the
 * running flight are kept here.
 */
#include "gameplay/painting/PaintingInputController.h"

#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/painting/PaintingPoint.h"
#include "gameplay/painting/PaintingPointsConnectionSet.h"

namespace gameplay {

// Set the figure before this component is enabled: OnEnable is where its points are subscribed to
// and the drop is placed.
void PaintingInputController::SetFigure(PaintingPointsConnectionSet* figure) {
    _figure = figure;
    SetStrokeSet(figure);
}

PaintingPointsConnectionSet* PaintingInputController::Figure() const {
    return _figure.Get();
}

bool PaintingInputController::IsAvailable() const {
    auto* figure = _figure.Get();
    return figure && IsActiveAndEnabled() && figure->IsStrokingActive() && !figure->IsComplete &&
           !IsPressed() && !IsFlyingBack();
}

engine::Transform* PaintingInputController::DragTutorialTarget() const {
    auto* figure = _figure.Get();
    auto* next = figure ? figure->NextSegment() : nullptr;
    return next ? &next->GetTransform() : nullptr;
}

void PaintingInputController::OnEnable() {
    _subscriptions.clear();
    // The drop's own item comes first, then those of the points; the loop below skips a missing
    // one.
    std::vector<engine::UIItem*> items{UIItemOf()};
    auto* figure = _figure.Get();
    if (figure)
        for (PaintingPoint* p : figure->Points())
            items.push_back(p->UIItemOf());
    engine::Ref<PaintingInputController> self(this);
    for (engine::UIItem* item : items) {
        if (!item) continue;
        engine::Ref<engine::UIItem> ref(item);
        _subscriptions.push_back(item->OnDown.Subscribe([self, ref] {
            if (self && ref) self->OnPressUIItem(*ref);
        }));
        _subscriptions.push_back(item->OnRelease.Subscribe([self, ref] {
            if (self && ref) self->OnUpUIItem(*ref);
        }));
    }
    if (figure) {
        const auto points = figure->Points();
        if (!points.empty()) {
            const engine::Vec3 first = points.front()->GetTransform().Position();
            const engine::Vec3 at = GetTransform().Position();
            // The drop starts on the first point but keeps its own z, as it does in every later
            // move.
            GetTransform().SetPosition({first.x, first.y, at.z});
        }
    }
}

void PaintingInputController::OnDisable() {
    _subscriptions.clear();
    _flyBack.Kill();
    // A press still held is ended here, since the subscriptions that would have reported its
    // release are already gone.
    if (IsPressed()) Up();
    _currentUIItem = nullptr;
    _fingerId = NoFinger;
}

void PaintingInputController::OnPressUIItem(engine::UIItem& item) {
    // A second finger is ignored while the first one paints.
    if (IsPressed()) return;
    _currentUIItem = &item;
    // A touch paints with its own finger only; the mouse is followed only when the mouse pressed.
    _fingerId = item.PointerId() >= 0 ? item.PointerId() : NoFinger;
    // Gives PointerScreenPosition a place to return until the input system lists this finger.
    _lastFinger = item.PointerPosition();
    Down();
}

void PaintingInputController::OnUpUIItem(engine::UIItem& item) {
    // Just the item that took the press can end it; a release on another one leaves the painting
    // going.
    if (!IsPressed() || _currentUIItem.Get() != &item) return;
    FlyBack();
    _fingerId = NoFinger;
    _currentUIItem = nullptr;
    Up();
}

// For a touch, a frame in which its finger is not listed returns the last known place, so the drop
// stays put instead of jumping. Without a finger id the mouse position comes first, then the
// pressed item's pointer, then the last place.
engine::Vec2 PaintingInputController::PointerScreenPosition() const {
    auto* input = _input.Get();
    if (_fingerId != NoFinger) {
        if (input)
            for (const engine::PointerEvent& e : input->Pointers())
                if (e.id == _fingerId) const_cast<PaintingInputController*>(this)->_lastFinger = e.position;
        return _lastFinger;
    }
    if (input && input->MousePosition()) return *input->MousePosition();
    auto* item = _currentUIItem.Get();
    return item ? item->PointerPosition() : _lastFinger;
}

void PaintingInputController::FollowWithDrop(engine::Vec2 screen) {
    auto* camera = ScreenCamera();
    if (!camera) return;
    const engine::Vec3 world = camera->ScreenToWorldPoint(screen);
    const engine::Vec3 at = GetTransform().Position();
    GetTransform().SetPosition({world.x, world.y, at.z});
}

void PaintingInputController::Update() {
    if (!IsPressed()) return;
    if (_resetTimer) _resetTimer();
    // A flight still running would move the drop against the finger, so it is stopped before the
    // drop is placed.
    _flyBack.Kill();
    FollowWithDrop(PointerScreenPosition());
    Drag();
}

void PaintingInputController::FlyBack() {
    auto* figure = _figure.Get();
    if (!figure) return;
    if (figure->IsComplete) {
        Owner().SetActive(false);
        return;
    }
    const auto points = figure->Points();
    if (points.empty()) return;
    PaintingPoint* goal = nullptr;
    // There is no break, so the last connected point in the figure's order wins: with points 0, 1
    // and 2 of 5 connected, the drop returns to 2.
    for (PaintingPoint* p : points)
        if (p->GetState() == PointsConnectionSegmentState::Connected) goal = p;
    const bool first = !goal;
    if (!goal) goal = points.front();
    const engine::Vec3 to = goal->GetTransform().Position();
    const engine::Vec3 at = GetTransform().Position();
    engine::Ref<PaintingPoint> target(goal);
    auto arrive = [target, first] {
        if (!target) return;
        target->SetColliderState(true);
        // SetColliderState leaves the item of an unconnected point off, so when nothing is
        // connected yet the first point's item is forced on to take the next press.
        if (first) target->ForceActivateUIItem();
    };
    // Stopping the old flight runs its arrival, which switches its goal's colliders on. That must
    // come before they are switched off below, as both flights may have the same goal.
    _flyBack.Kill();
    if (!_tweens) {
        GetTransform().SetPosition({to.x, to.y, at.z});
        arrive();
        return;
    }
    goal->SetColliderState(false);
    // Arrival is tied to both the end and the kill, so an interrupted flight also gives the point
    // its colliders back. Running it twice changes nothing more.
    _flyBack = _tweens->Move(GetTransform(), {to.x, to.y, at.z}, FlyBackTime)
                   .SetEase(engine::Ease::OutCubic)
                   .OnComplete(arrive)
                   .OnKill(arrive);
}

} // namespace gameplay
