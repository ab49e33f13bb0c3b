#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/physics/Physics.h"

#include <cstdint>

namespace engine {
class Camera;
class UIItem;
} // namespace engine

namespace gameplay {

class PointsConnectionSet;

// Drives a figure from a finger: the press on the UI item starts the line at the finger, every frame while
// pressed the line follows and every point under the finger is offered to the set, the lift drops the line.
class PointsConnectionInput : public engine::Component {
public:
    void SetUIItem(engine::UIItem* item);
    void SetStrokeSet(PointsConnectionSet* set);
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }
    bool IsPressed() const { return _isPressed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The press's steps, for inputs that take presses from more than one item or follow another pointer.
    void Down();
    void Up();
    // Every frame while pressed: the line follows the pointer and every point under it is offered.
    void Drag();
    // Where the pressing pointer is now, screen pixels; the UI item's pointer in the base.
    virtual engine::Vec2 PointerScreenPosition() const;
    // The set's camera, else the one that saw the press.
    engine::Camera* ScreenCamera() const;
    engine::UIItem* UIItemOf() const { return _uiItem.Get(); }
    PointsConnectionSet* StrokeSet() const { return _strokeSet.Get(); }

private:
    std::uint32_t _layerMask = engine::Physics::AllLayers;
    engine::Ref<engine::UIItem> _uiItem;
    engine::Ref<PointsConnectionSet> _strokeSet;
    engine::Subscription _down;
    engine::Subscription _up;
    bool _isPressed = false;
};

} // namespace gameplay
