/*
 * Scrolls a column of content by moving it under a second camera whose viewport is the view's
 * rectangle on screen, so the viewport does the clipping. Drags and the wheel both end in
 * SetOffset, which clamps the offset, moves the content and raises OnScroll on a change. Drags are
 * followed on each input update, while the camera is matched to the outer camera in LateUpdate.
 * Setup has to run before the content can be used.
 */
#include "engine/ui/ScrollView.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScrollView::Setup(InputSystem& input, Camera& outer, Vec2 size, int contentLayer, float depthAbove) {
    _input = &input;
    _outer = Ref<Camera>(outer);
    _contentLayer = contentLayer;
    _depthAbove = depthAbove;
    GameObject& self = Owner();
    self.AddComponent<BoxCollider>(Vec3{size, 0});
    UIItem& surface = self.AddComponent<UIItem>();
    // Lets a drag begin on a row as well as on the bare surface.
    surface.SetReceivesChildPresses(true);
    _surface = Ref<UIItem>(surface);

    GameObject& content = GetWorld().CreateObject("Content", &self.GetTransform());
    content.SetLayer(contentLayer);
    _content = Ref<GameObject>(content);
    GameObject& cameraObject = GetWorld().CreateObject("ContentCamera", &self.GetTransform());
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::Nothing);
    camera.SetCullingMask(1u << static_cast<unsigned>(contentLayer));
    camera.SetKeepsInputWhenBlocked(outer.KeepsInputWhenBlocked());
    _camera = Ref<Camera>(camera);
    // Comes after the collider, content and camera exist, because it sizes the first and places
    // the other two.
    SetSize(size);

    // A press only records where the pointer and the offset were; it becomes a drag once
    // FollowPointer sees enough movement.
    _down = surface.OnDown.Subscribe([this] {
        _dragging = false;
        _pressY = _surface->PointerPosition().y;
        _pressOffset = _offset;
    });
    _release = surface.OnRelease.Subscribe([this] { _dragging = false; });
    _inputUpdated = input.InputUpdated.Subscribe([this] {
        if (IsActiveAndEnabled()) FollowPointer();
    });
}

// Valid only after Setup and while the content object lives, as the reference is dereferenced
// unchecked.
GameObject& ScrollView::Content() const { return *_content.Get(); }
Camera* ScrollView::ContentCamera() const { return _camera.Get(); }
UIItem* ScrollView::Surface() const { return _surface.Get(); }

void ScrollView::SetSize(Vec2 size) {
    // The floor keeps both sides above zero, and a NaN also becomes 0.01 because the comparison
    // inside max fails.
    _size = {std::max(0.01f, size.x), std::max(0.01f, size.y)};
    if (auto* box = Owner().GetComponent<BoxCollider>()) box->SetSize(_size);
    SetOffset(_offset);
    PlaceCamera();
}

// Content 10 high in a view of 4 scrolls by up to 6; content shorter than the view gives 0 and
// stays put.
float ScrollView::MaxOffset() const { return std::max(0.0f, _contentHeight - _size.y); }

void ScrollView::SetContentHeight(float height) {
    _contentHeight = std::isfinite(height) ? std::max(0.0f, height) : 0.0f;
    // Clamps again for the new height: at offset 6 in a view of 4, shrinking the content from 10
    // to 7 moves the offset to 3 and raises OnScroll.
    SetOffset(_offset);
}

void ScrollView::SetOffset(float offset) {
    // A NaN would pass through clamp unchanged, so non-finite offsets go to the top instead.
    const float clamped = std::isfinite(offset) ? std::clamp(offset, 0.0f, MaxOffset()) : 0.0f;
    const bool changed = clamped != _offset;
    _offset = clamped;
    // Done even when the offset is unchanged, because the position also depends on the view's
    // height.
    PlaceContent();
    if (changed) OnScroll.Raise(_offset);
}

// Tests only the point against the rectangle, edges included; depth is ignored.
bool ScrollView::Shows(Vec3 worldPoint) const {
    const Vec3 c = GetTransform().Position();
    return std::abs(worldPoint.x - c.x) <= _size.x / 2 && std::abs(worldPoint.y - c.y) <= _size.y / 2;
}

void ScrollView::SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        SetLayerRecursively(t.GetChild(i).Owner(), layer);
}

void ScrollView::OnDisable() { _dragging = false; }

void ScrollView::LateUpdate() {
    // Repeated each frame because the view or the outer camera may have moved, and done before the
    // wheel check so that PixelRect is current.
    PlaceCamera();
    if (!_input || !_outer) return;
    const float wheel = _input->WheelDelta();
    if (wheel == 0 || !_input->MousePosition()) return;
    const Camera* camera = _camera.Get();
    if (camera && camera->PixelRect().Contains(*_input->MousePosition())) SetOffset(_offset - wheel * wheelStep);
}

void ScrollView::FollowPointer() {
    UIItem* surface = _surface.Get();
    Camera* outer = _outer.Get();
    if (!surface || !outer || !surface->IsPressed()) return;
    const float ppu = outer->PixelsPerUnit();
    if (ppu <= 0) return;
    // Screen y grows downwards: moving the finger up moves the content up, deeper into the list.
    const float moved = (_pressY - surface->PointerPosition().y) / ppu;
    if (!_dragging) {
        // Tested only until the drag starts; after that the content follows even a small move back
        // towards the press point.
        if (std::abs(moved) < DragThreshold) return;
        _dragging = true;
        surface->CancelChildPresses();
    }
    // Measured from the press, not added up step by step, so pulling past an end leaves no drift.
    // Pressed at 500 with offset 2 and now at 350, at 100 pixels per unit, gives 2 + 1.5 = 3.5.
    SetOffset(_pressOffset + moved);
}

void ScrollView::PlaceContent() {
    // The content's origin is the top of the list. In a view 4 high, offset 3 puts it at y 5, so a
    // row at -3 sits on the top edge at 2.
    if (GameObject* content = _content.Get())
        content->GetTransform().SetLocalPosition({0, _size.y / 2 + _offset, 0});
}

void ScrollView::PlaceCamera() {
    Camera* outer = _outer.Get();
    Camera* camera = _camera.Get();
    if (!outer || !camera) return;
    const World& world = GetWorld();
    const float sw = static_cast<float>(world.ScreenWidth()), sh = static_cast<float>(world.ScreenHeight());
    if (sw <= 0 || sh <= 0) return;
    const Vec3 centre = GetTransform().Position();
    const Vec2 topLeft = outer->WorldToScreenPoint({centre.x - _size.x / 2, centre.y + _size.y / 2, centre.z});
    const Vec2 bottomRight = outer->WorldToScreenPoint({centre.x + _size.x / 2, centre.y - _size.y / 2, centre.z});
    const float w = bottomRight.x - topLeft.x, h = bottomRight.y - topLeft.y;
    if (w <= 0 || h <= 0) return;
    // Viewport fractions count from the bottom while screen y counts from the top. On a 1000 by
    // 2000 screen, corners (100, 400) and (900, 1400) give x 0.1, y 0.3, width 0.8, height 0.5.
    camera->SetViewport({topLeft.x / sw, (sh - bottomRight.y) / sh, w / sw, h / sh});
    // The same units a pixel as the outer camera, so rows line up with what is around the view.
    camera->SetOrthographicSize(_size.y / 2);
    camera->SetDepth(outer->Depth() + _depthAbove);
    const Vec3 eye = outer->GetTransform().Position();
    camera->GetTransform().SetPosition({centre.x, centre.y, eye.z});
}

} // namespace engine
