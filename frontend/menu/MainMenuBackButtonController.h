#pragma once
#include "core/scenes/BackButtonController.h"
#include "engine/Trackable.h"

namespace engine {
class Container;
class InputSystem;
class UIItem;
} // namespace engine

namespace core {
class IBackButtonListiner;
class LevelChanger;
class PopupManager;
} // namespace core

namespace frontend {

class MainMenuController;

// The back key in the main menu, once per release: the cross-promotion view first (even during a scene
// load), then nothing while the load screen is up, then the top popup closes, then the category screen
// goes back to the play button, and on the play-button screen the close-app button is pressed. During the
// rides and while the parents' popup keeps the carriages away it does nothing.
class MainMenuBackButtonController : public core::BackButtonController {
public:
    MainMenuBackButtonController(core::LevelChanger& levelChanger, core::PopupManager& popupManager,
                                 engine::InputSystem* input, MainMenuController& mainMenuController,
                                 engine::UIItem* backButton, engine::UIItem* closeAppButton,
                                 core::IBackButtonListiner* crosspromoAdView);
    // The buttons and the listener from the scene container, by their identifiers.
    MainMenuBackButtonController(engine::Container& sceneContainer, MainMenuController& mainMenuController);

    void OnBackButtonPressed() override;

private:
    engine::Ref<MainMenuController> _mainMenuController;
};

} // namespace frontend
