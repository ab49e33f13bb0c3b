#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

#include <string>

namespace engine {
class Container;
class Label;
} // namespace engine

namespace core {

class IParentalControl;

// Shows the gate's question, and the next one after a wrong answer.
class ParentalControlQuestionLabel : public engine::Component {
public:
    void Inject(engine::Container& container);
    void Setup(IParentalControl* gate, engine::Label* label) {
        _gate = gate;
        _label = label;
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // A request made while the window is up prepares a new question: the label follows it.
    void LateUpdate() override;

private:
    void ShowQuestion();

    IParentalControl* _gate = nullptr; // an application service
    engine::Label* _label = nullptr;   // on this object or below it
    engine::Subscription _result;
    std::string _shown;
};

} // namespace core
