#pragma once
#include "core/ui/AbstractButton.h"

namespace core {

class MathParentalControl;

// One answer of the addition gate.
class MathParentalControlCanvasButton : public AbstractButton {
public:
    void Inject(engine::Container& container) override;
    void Setup(MathParentalControl* gate, int answer) {
        _gate = gate;
        _answer = answer;
    }
    int Answer() const { return _answer; }

protected:
    void ButtonAction() override;

private:
    MathParentalControl* _gate = nullptr; // an application service; absent when another gate is bound
    int _answer = 0;
};

} // namespace core
