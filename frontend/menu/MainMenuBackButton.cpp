/*
 * Passes a press of the button on to the menu controller.
 */
#include "frontend/menu/MainMenuBackButton.h"

#include "core/popups/PopupManager.h"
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

void MainMenuBackButton::SetMainMenuController(MainMenuController& controller) {
    _mainMenuController = controller;
}

void MainMenuBackButton::ButtonAction() {
    // The state check is left to ToMainMenu, which acts only in ChooseCategory, so a press during
    // a ride does nothing. Once the controller is gone the Ref gives null and the press is
    // dropped.
    if (MainMenuController* menu = _mainMenuController.Get()) menu->ToMainMenu();
}

} // namespace frontend
