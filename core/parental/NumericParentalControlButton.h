#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

#include <vector>

namespace core {

class NumericParentalControl;

// One digit of the numeric gate: once tapped it stays down (its picked look) until a wrong sequence
// brings it back; a right one leaves it down.
class NumericParentalControlButton : public AbstractButton {
public:
    void Inject(engine::Container& container) override;
    void Setup(NumericParentalControl* gate, int number, std::vector<engine::GameObject*> unpicked,
               std::vector<engine::GameObject*> picked);
    int Number() const { return _number; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ButtonAction() override;

private:
    void ShowPicked(bool picked);

    NumericParentalControl* _gate = nullptr;
    int _number = 0;
    std::vector<engine::Ref<engine::GameObject>> _unpickedObjects;
    std::vector<engine::Ref<engine::GameObject>> _pickedObjects;
    engine::Subscription _result;
};

} // namespace core
