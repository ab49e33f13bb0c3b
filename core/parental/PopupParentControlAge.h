#pragma once
#include "core/popups/PopupScreenWindow.h"
#include "engine/Event.h"

namespace core {

class AbstractParentalControl;

// The parents' question in a window: a right answer closes it and then lets the waiting step through;
// a wrong one shakes the window and the label shows another question.
class PopupParentControlAge : public PopupScreenWindow {
public:
    static constexpr float ShakeTime = 0.35f;

    void Inject(engine::Container& container) override;
    void SetGate(AbstractParentalControl* gate) { _gate = gate; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResult(bool right);

    AbstractParentalControl* _gate = nullptr; // an application service
    engine::Subscription _result;
    bool _answered = false;
};

} // namespace core
