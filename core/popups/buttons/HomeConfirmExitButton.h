#pragma once
#include "core/scenes/LevelChangerButton.h"

namespace core {

class IHomeExitPreparation;
class PopupManager;

// A level's home button: asks with the ConfirmExit popup, whose confirm action prepares the menu's flags
// (through IHomeExitPreparation when bound) and then loads the button's level.
class HomeConfirmExitButton : public LevelChangerButton {
public:
    using LevelChangerButton::LevelChangerButton;
    void Inject(engine::Container& container) override;

protected:
    void ButtonAction() override;

private:
    PopupManager* _popupManager = nullptr; // application services
    IHomeExitPreparation* _exitPreparation = nullptr;
};

} // namespace core
