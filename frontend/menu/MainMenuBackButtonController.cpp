/*
 * Routes the back key by the menu's state once the base class has had its turn. The category
 * screen takes the same ToMainMenu call as the on-screen arrow, and the play-button screen clicks
 * the close-app button.
 */
#include "frontend/menu/MainMenuBackButtonController.h"

#include "engine/GameObject.h"
#include "engine/input/UIItem.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"

namespace frontend {

MainMenuBackButtonController::MainMenuBackButtonController(
    core::LevelChanger& levelChanger, core::PopupManager& popupManager, engine::InputSystem* input,
    MainMenuController& mainMenuController, engine::UIItem* backButton, engine::UIItem* closeAppButton,
    core::IBackButtonListiner* crosspromoAdView)
    : BackButtonController(levelChanger, popupManager, input, backButton, closeAppButton, crosspromoAdView),
      _mainMenuController(mainMenuController) {}

MainMenuBackButtonController::MainMenuBackButtonController(engine::Container& sceneContainer,
                                                           MainMenuController& mainMenuController)
    : BackButtonController(sceneContainer), _mainMenuController(mainMenuController) {}

void MainMenuBackButtonController::OnBackButtonPressed() {
    // True means the press is already used up; going on would make one press do two things.
    if (TakenBeforeTheScene()) return;
    MainMenuController* menu = _mainMenuController.Get();
    if (!menu) return;
    if (menu->State() == MainMenuState::ChooseCategory) {
        menu->ToMainMenu();
        return;
    }
    // Ride states and WaitForCategoriesChange match neither check, so the key does nothing there.
    // The simulated click sends the key down the same path as a tap on the button.
    if (menu->State() == MainMenuState::PlayButton)
        if (engine::UIItem* closeApp = _closeAppButton.Get()) closeApp->SimulateClick();
}

} // namespace frontend
