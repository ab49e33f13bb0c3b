/*
 * Turns presses on a UI item into calls on a connection set. OnEnable subscribes Down and Up,
 * which flip the pressed flag; while it is set, Update runs Drag, which moves the line's free end
 * and offers the points hit by a ray from the camera. Without a set or a camera, Drag does
 * nothing.
 */
#include "gameplay/mechanics/PointsConnectionInput.h"

#include "engine/GameObject.h"
#include "engine/input/UIItem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gameplay/mechanics/AbstractPointsConnectionSegment.h"
#include "gameplay/mechanics/PointsConnectionSet.h"

namespace gameplay {

void PointsConnectionInput::SetUIItem(engine::UIItem* item) {
    // Drops the old item's subscriptions before the item changes; the new one is subscribed below
    // only if the component is active, otherwise when it is next enabled.
    OnDisable();
    _uiItem = item;
    if (IsActiveAndEnabled()) OnEnable();
}

void PointsConnectionInput::SetStrokeSet(PointsConnectionSet* set) {
    _strokeSet = set;
}

void PointsConnectionInput::OnEnable() {
    auto* item = _uiItem.Get();
    if (!item) return;
    engine::Ref<PointsConnectionInput> self(this);
    _down = item->OnDown.Subscribe([self] {
        if (auto* s = self.Get()) s->Down();
    });
    _up = item->OnRelease.Subscribe([self] {
        if (auto* s = self.Get()) s->Up();
    });
}

void PointsConnectionInput::OnDisable() {
    _down.Reset();
    _up.Reset();
}

engine::Camera* PointsConnectionInput::ScreenCamera() const {
    if (auto* set = _strokeSet.Get())
        if (auto* camera = set->GetCamera()) return camera;
    auto* item = _uiItem.Get();
    return item ? item->PressCamera() : nullptr;
}

engine::Vec2 PointsConnectionInput::PointerScreenPosition() const {
    auto* item = _uiItem.Get();
    return item ? item->PointerPosition() : engine::Vec2{};
}

void PointsConnectionInput::Down() {
    // A second press without a lift is ignored, so the line is not started again.
    if (_isPressed) return;
    _isPressed = true;
    auto* set = _strokeSet.Get();
    auto* camera = ScreenCamera();
    if (set && camera) set->SetDrawingPos(camera->ScreenToWorldPoint(PointerScreenPosition()));
}

void PointsConnectionInput::Up() {
    if (!_isPressed) return;
    if (auto* set = _strokeSet.Get()) set->ReleaseDrawing();
    _isPressed = false;
}

void PointsConnectionInput::Update() {
    if (_isPressed) Drag();
}

void PointsConnectionInput::Drag() {
    auto* set = _strokeSet.Get();
    auto* camera = ScreenCamera();
    if (!set || !camera) return;
    // Read once, so the line's end and the ray use the same pointer position.
    const engine::Vec2 pointer = PointerScreenPosition();
    set->SetDrawingPos(camera->ScreenToWorldPoint(pointer));
    for (const engine::RaycastHit& hit : engine::Physics(GetWorld()).Raycast(*camera, pointer, _layerMask)) {
        // A collider whose object has no point component gives null and is passed over.
        auto* point =
            hit.collider ? hit.collider->Owner().GetComponent<AbstractPointsConnectionSegment>() : nullptr;
        if (point) set->Connect(*point);
        // A completed figure has no next point: the rest of the hits can only be refused.
        if (!set->IsStrokingActive()) break;
    }
}

} // namespace gameplay
