#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"
#include "gameplay/tutorial/ITutorialItem.h"

namespace frontend {

class MainMenuController;

// The big play button of the menu's first screen: it leads to the category choice.
class PlayButton : public core::AbstractButton, public gameplay::ITutorialItem {
public:
    void SetMainMenu(MainMenuController& mainMenu);

    bool IsAvailable() const override;
    engine::Transform* DragTutorialTarget() const override { return nullptr; }

protected:
    void ButtonAction() override;

private:
    engine::Ref<MainMenuController> _mainMenu;
};

} // namespace frontend
