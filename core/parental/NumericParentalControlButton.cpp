/*
 * Sends its digit to the numeric gate and shows whether it has been tapped. A tap turns off the
 * collider, so the same button cannot give its digit twice in one try. The gate's wrong result
 * turns the collider and the unpicked look back on. The subscription lasts only while the button
 * is enabled.
 */
#include "core/parental/NumericParentalControlButton.h"

#include "core/parental/NumericParentalControl.h"
#include "engine/Container.h"

namespace core {

void NumericParentalControlButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _gate = container.TryResolve<NumericParentalControl>();
}

void NumericParentalControlButton::Setup(NumericParentalControl* gate, int number,
                                         std::vector<engine::GameObject*> unpicked,
                                         std::vector<engine::GameObject*> picked) {
    _gate = gate;
    _number = number;
    _unpickedObjects.assign(unpicked.begin(), unpicked.end());
    _pickedObjects.assign(picked.begin(), picked.end());
}

void NumericParentalControlButton::OnEnable() {
    AbstractButton::OnEnable();
    if (!_gate) return;
    _result = _gate->OnParentalControlResult().Subscribe([this](bool right) {
        if (right) return; // stays down: the way is open
        SetColliderState(true);
        ShowPicked(false);
    });
}

void NumericParentalControlButton::OnDisable() {
    // The handler captures this, so it must not outlive the enabled state.
    _result.Reset();
    AbstractButton::OnDisable();
}

void NumericParentalControlButton::ButtonAction() {
    // The button goes down before the gate hears of the digit. If a wrong result arrives inside
    // PickNumber, the handler's reset then comes last; in the other order this button would stay
    // down.
    SetColliderState(false);
    ShowPicked(true);
    if (_gate) _gate->PickNumber(_number);
}

void NumericParentalControlButton::ShowPicked(bool picked) {
    for (auto& object : _pickedObjects)
        if (object) object->SetActive(picked);
    for (auto& object : _unpickedObjects)
        if (object) object->SetActive(!picked);
}

} // namespace core
