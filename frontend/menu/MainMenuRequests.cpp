/*
 * Turns requests made outside the menu into static flags on MainMenuController, which can be set
 * before a menu exists to receive them; Install registers the one object that sets them.
 */
#include "frontend/menu/MainMenuRequests.h"

#include "core/popups/PopupManager.h"
#include "engine/Container.h"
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
#include "gameplay/cycle/CurrentCycle.h"

#include <memory>

namespace frontend {

void MainMenuRequests::PrepareHomeExit() {
    // Strictly greater: with InterstitialAfterCycles at 3, a cycle number of 3 sets nothing and 4
    // sets the flag. The flag is not cleared on the other path, so a low number leaves an earlier
    // request standing.
    if (_currentCycle.CycleNumber() > InterstitialAfterCycles)
        MainMenuController::ForceShowInterstitial = true;
    MainMenuController::ForceShowSelectCategory = true;
}

void MainMenuRequests::ForceShowSelectCategory() {
    MainMenuController::ForceShowSelectCategory = true;
}

void MainMenuRequests::Install(engine::Container& container) {
    container
        .BindInterfacesAndSelfTo<MainMenuRequests, core::IHomeExitPreparation,
                                 gameplay::ISelectCategoryRequest>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<MainMenuRequests>(c.Resolve<gameplay::CurrentCycle>());
        })
        .AsSingle();
}

} // namespace frontend
