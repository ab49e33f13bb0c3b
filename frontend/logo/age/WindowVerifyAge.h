#pragma once
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "frontend/logo/AbstractLogoWindow.h"

namespace frontend {
class COPPA;
}

namespace frontend::logo::age {

class AgeAcceptButton;
class AgeInputView;

// The age question with a number pad, until an age is stored. The window object stays as the scene set
// it until Show or Hide.
class WindowVerifyAge : public AbstractLogoWindow {
public:
    explicit WindowVerifyAge(COPPA& coppa) : _coppa(coppa) {}
    void Setup(engine::GameObject* window, AgeInputView* view, AgeAcceptButton* acceptButton);

    bool NeedToShow() const override;
    void Show() override;
    void Hide() override;
    // The accept button's click (the name is the one the scene's button calls).
    void Compete();

private:
    COPPA& _coppa;
    engine::Ref<engine::GameObject> _window;
    engine::Ref<AgeInputView> _ageInputView;
    engine::Ref<AgeAcceptButton> _ageAcceptButton;
    engine::Subscription _valueChanged;
};

} // namespace frontend::logo::age
