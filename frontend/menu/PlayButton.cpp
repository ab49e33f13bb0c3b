/*
 * Connects the play button to the main menu controller: a press asks it to go to the category
 * selection, and its state decides whether the tutorial may point at the button.
 */
#include "frontend/menu/PlayButton.h"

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
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"

namespace frontend {

void PlayButton::SetMainMenu(MainMenuController& mainMenu) {
    _mainMenu = mainMenu;
}

// False as well when no menu was set or the reference no longer yields one.
bool PlayButton::IsAvailable() const {
    const MainMenuController* menu = _mainMenu.Get();
    return menu && menu->State() == MainMenuState::PlayButton;
}

void PlayButton::ButtonAction() {
    if (MainMenuController* menu = _mainMenu.Get()) menu->ToSelectCategory();
}

} // namespace frontend
