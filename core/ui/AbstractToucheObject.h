#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItem.h"
#include "engine/input/UIPressAnimation.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace core {

// Base of everything touchable: turns the down, click and release of the UI item on its object into Presed,
// Action and Released, each only while the object is available. Put it on an object with a collider and an
// engine::UIItem; without an item the object is inert.
//
// Derived classes that override Awake, OnEnable or OnDisable call these first.
class AbstractToucheObject : public engine::Component {
public:
    // The collider on this object, looked up on first use and kept while it lives.
    engine::Collider* Collider();
    // Switches that collider on or off (nothing without one), so touches pass through or land.
    void SetColliderState(bool state);
    // While false, presses, clicks and releases are ignored; the press animations and drag followers of the
    // object and its children are switched with it.
    void SetAvailability(bool state);
    bool Availability() const { return _availability; }
    // Set by an accepted press, cleared by an accepted release.
    bool IsPressed() const { return _isPressed; }
    engine::UIItem* UiItem() const { return _uiItem.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Presed() = 0;
    virtual void Action() = 0;
    virtual void Released() = 0;

private:
    void Collect();
    void PressHandler();
    void ClickHandler();
    void ReleaseHandler();

    engine::Ref<engine::UIItem> _uiItem;
    std::vector<engine::Ref<engine::UIPressAnimation>> _tweenItems;
    std::vector<engine::Ref<engine::UIDragFollower>> _dragItems;
    engine::Ref<engine::Collider> _collider;
    bool _collected = false;
    bool _availability = true;
    bool _isPressed = false;
    engine::Subscription _down, _click, _release;
};

} // namespace core
