#pragma once
#include "core/parental/IParentalControl.h"

#include <functional>
#include <string>

namespace engine {
class Container;
}

namespace core {

class IContentService;
class IParentalControlShowMode;

// The gates that ask: each gated transition is kept until a right answer lets it run. A newer request
// replaces a transition still waiting.
class AbstractParentalControl : public IParentalControl {
public:
    // The content service; the show modes are looked up when a question is shown (the SDK binds the canvas
    // one after the gate is made).
    void Inject(engine::Container& container);
    void SetShowModes(IParentalControlShowMode* popup, IParentalControlShowMode* krt) {
        _popupShowMode = popup;
        _krtShowMode = krt;
    }
    void SetContentService(IContentService* content) { _content = content; }

    engine::Event<bool>& OnParentalControlResult() override { return _onResult; }
    void ControlTransition(std::function<void()> transition, ParentalControlShowMode showMode) override;

    // The transition waiting for a right answer (empty when none).
    const std::function<void()>& Transition() const { return _transition; }
    // Runs the waiting transition once and forgets it, so a second right answer (a double tap, two views)
    // never repeats an outward step.
    void RunTransition();

    virtual void PrepareToControl() = 0;
    void ShowParentalControl(ParentalControlShowMode showMode);

protected:
    void Result(bool right) { _onResult.Raise(right); }

private:
    engine::Container* _container = nullptr; // the application container: it outlives the gate
    IContentService* _content = nullptr;
    IParentalControlShowMode* _popupShowMode = nullptr;
    IParentalControlShowMode* _krtShowMode = nullptr;
    engine::Event<bool> _onResult;
    std::function<void()> _transition;
};

} // namespace core
