/*
 * Passes the touch events of a UI item to the derived class while the object is available. Waking
 * collects the item and the parts that availability switches; enabling subscribes to the item, and
 * disabling drops the subscriptions.
 */
#include "core/ui/AbstractToucheObject.h"

#include "engine/GameObject.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItem.h"
#include "engine/input/UIPressAnimation.h"
#include "engine/physics/Collider.h"

namespace core {

void AbstractToucheObject::Awake() {
    Collect();
}

void AbstractToucheObject::Collect() {
    _collected = true;
    // Collecting can happen again from OnEnable while no item is found, so the lists are emptied
    // first to avoid duplicates.
    _tweenItems.clear();
    _dragItems.clear();
    // Inactive children too: one shown later is still switched by the availability.
    for (auto* item : Owner().GetComponentsInChildren<engine::UIPressAnimation>(true))
        _tweenItems.emplace_back(item);
    for (auto* item : Owner().GetComponentsInChildren<engine::UIDragFollower>(true))
        _dragItems.emplace_back(item);
    _uiItem = Owner().GetComponent<engine::UIItem>();
}

void AbstractToucheObject::OnEnable() {
    // An item added after this component was not there when it woke.
    if (!_collected || !_uiItem) Collect();
    engine::UIItem* item = _uiItem.Get();
    if (!item) return;
    _down = item->OnDown.Subscribe([this] { PressHandler(); });
    _click = item->OnClick.Subscribe([this] { ClickHandler(); });
    _release = item->OnRelease.Subscribe([this] { ReleaseHandler(); });
}

void AbstractToucheObject::OnDisable() {
    // The handlers capture `this`, so none may stay subscribed while the component is disabled;
    // OnEnable subscribes afresh.
    _down.Reset();
    _click.Reset();
    _release.Reset();
}

void AbstractToucheObject::PressHandler() {
    if (!_availability) return;
    // The flag changes after the hook, so IsPressed() is still false inside the first Presed, and
    // still true inside the Released that ends it.
    Presed();
    _isPressed = true;
}

void AbstractToucheObject::ClickHandler() {
    if (_availability) Action();
}

void AbstractToucheObject::ReleaseHandler() {
    if (!_availability) return;
    Released();
    _isPressed = false;
}

engine::Collider* AbstractToucheObject::Collider() {
    // A failed lookup isn't remembered, so a collider added later is found by the next call.
    if (!_collider) _collider = Owner().GetComponent<engine::Collider>();
    return _collider.Get();
}

void AbstractToucheObject::SetColliderState(bool state) {
    if (engine::Collider* collider = Collider()) collider->SetEnabled(state);
}

void AbstractToucheObject::SetAvailability(bool state) {
    _availability = state;
    // A child may have been destroyed since it was collected, hence the check on each reference.
    for (auto& item : _tweenItems)
        if (item) item->SetEnabled(state);
    for (auto& item : _dragItems)
        if (item) item->SetEnabled(state);
}

} // namespace core
