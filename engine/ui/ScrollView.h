#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"

namespace engine {

class GameObject;
class InputSystem;

// A vertical scroll view that clips what it holds: its rows live under Content() on a layer of their own,
// which only the view's own camera sees, and that camera's viewport is the view's rect on screen. So rows
// scrolled out of the rect are neither drawn nor pressed. Put the view on an object seen by `outer`; the view
// keeps its camera over the rect every frame (the outer camera may move or the screen change size).
//
// The view's own item (a box of its size) also takes the presses that begin on its rows: a press that moves
// more than DragThreshold along y scrolls the content and cancels the row's press, so a drag never clicks.
// The mouse wheel over the rect scrolls by WheelStep a step.
//
// The offset runs from 0 (the top row at the top) to ContentHeight - Size().y, never past either end.
class ScrollView : public Component {
public:
    static constexpr float DragThreshold = 0.15f;

    // `contentLayer`: a layer no other camera sees. The content camera is drawn `depthAbove` over `outer`.
    void Setup(InputSystem& input, Camera& outer, Vec2 size, int contentLayer, float depthAbove = 0.5f);

    GameObject& Content() const;
    Camera* ContentCamera() const;
    UIItem* Surface() const;
    int ContentLayer() const { return _contentLayer; }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    float ContentHeight() const { return _contentHeight; }
    void SetContentHeight(float height);
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    void ResetToTop() { SetOffset(0); }
    float MaxOffset() const;
    float wheelStep = 1.0f;

    // Whether a world point lies inside the view's rect (what the content camera shows).
    bool Shows(Vec3 worldPoint) const;

    Event<float> OnScroll;

    // Puts an object and everything under it on the content layer (rows added under Content()).
    static void SetLayerRecursively(GameObject& object, int layer);

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void FollowPointer();
    void PlaceContent();
    void PlaceCamera();

    InputSystem* _input = nullptr;
    Ref<Camera> _outer;
    Ref<Camera> _camera;
    Ref<GameObject> _content;
    Ref<UIItem> _surface;
    Vec2 _size{1, 1};
    int _contentLayer = 0;
    float _depthAbove = 0.5f;
    float _contentHeight = 0;
    float _offset = 0;
    bool _dragging = false;
    float _pressY = 0;
    float _pressOffset = 0;
    Subscription _inputUpdated, _down, _release;
};

} // namespace engine
