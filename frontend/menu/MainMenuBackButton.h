#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"

namespace frontend {

class MainMenuController;

// The category screen's back arrow: back to the play button.
class MainMenuBackButton : public core::AbstractButton {
public:
    void SetMainMenuController(MainMenuController& controller);

protected:
    void ButtonAction() override;

private:
    engine::Ref<MainMenuController> _mainMenuController;
};

} // namespace frontend
