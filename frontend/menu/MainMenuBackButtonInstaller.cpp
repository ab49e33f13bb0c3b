/*
 * Binds the menu scene's back-key controller in the scene container, under its own type, its base
 * class and its interfaces. The buttons are bound first, then a factory builds the one instance
 * from the container and the menu controller.
 */
#include "frontend/menu/MainMenuBackButtonInstaller.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/input/UIItem.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuBackButtonController.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"

#include <memory>
#include <stdexcept>

namespace frontend {

void MainMenuBackButtonInstaller::Install(engine::Container& c, MainMenuController& mainMenuController,
                                          engine::UIItem* backButton, engine::UIItem* closeAppButton) {
    using Controller = MainMenuBackButtonController;
    // Comes before the controller's binding because the controller looks the buttons up in the
    // container when it is built.
    BindButtons(c, backButton, closeAppButton);
    // The factory can run after Install has returned, so it captures a Ref by value; a destroyed
    // menu controller then raises a logic_error instead of leaving a dangling reference.
    engine::Ref<MainMenuController> menu(mainMenuController);
    c.BindInterfacesAndSelfTo<Controller, core::BackButtonController>()
        .FromFactory([menu](engine::Container& sc) {
            MainMenuController* controller = menu.Get();
            if (!controller)
                throw std::logic_error("MainMenuBackButtonController: the menu controller is gone");
            return std::make_unique<Controller>(sc, *controller);
        })
        .AsSingle()
        .NonLazy();
}

} // namespace frontend
