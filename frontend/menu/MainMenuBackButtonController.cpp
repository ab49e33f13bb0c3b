#include "frontend/menu/MainMenuBackButtonController.h"

#include "core/popups/PopupManager.h"
#include "core/scenes/LevelChanger.h"
#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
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

MainMenuBackButtonController::MainMenuBackButtonController(core::LevelChanger& levelChanger,
                                                           core::PopupManager& popupManager,
                                                           engine::InputSystem* input,
                                                           MainMenuController& mainMenuController,
                                                           engine::UIItem* closeAppButton,
                                                           IBackButtonListiner* crosspromoAdView)
    : _levelChanger(levelChanger), _popupManager(popupManager), _input(input),
      _mainMenuController(mainMenuController),
      _closeAppButton(closeAppButton ? engine::Ref<engine::UIItem>(*closeAppButton)
                                     : engine::Ref<engine::UIItem>()),
      _crosspromoAdView(crosspromoAdView) {}

void MainMenuBackButtonController::Initialize() {
    _loadScreenShow = _levelChanger.OnLoadScreenShow.Subscribe([this] { _isSceneLoading = true; });
    _loadScreenHide = _levelChanger.OnLoadScreenHide.Subscribe([this] { _isSceneLoading = false; });
}

void MainMenuBackButtonController::Dispose() {
    _loadScreenShow.Reset();
    _loadScreenHide.Reset();
}

void MainMenuBackButtonController::Tick() {
    if (_input && _input->BackKeyReleasedThisFrame()) OnBackButtonPressed();
}

void MainMenuBackButtonController::OnBackButtonPressed() {
    if (_crosspromoAdView && _crosspromoAdView->ActivateForBackButton()) {
        _crosspromoAdView->BackButtonClick();
        return;
    }
    if (_isSceneLoading) return;
    core::PopupManager* popups = _popupManager.Get();
    if (popups && popups->IsAnyPopupsOpened()) {
        popups->ClosePopup();
        return;
    }
    MainMenuController* menu = _mainMenuController.Get();
    if (!menu) return;
    if (menu->State() == MainMenuState::ChooseCategory) {
        menu->ToMainMenu();
        return;
    }
    if (menu->State() == MainMenuState::PlayButton)
        if (engine::UIItem* closeApp = _closeAppButton.Get()) closeApp->SimulateClick();
}

} // namespace frontend
