/*
 * Polls the back key each tick and passes a release down a chain in which the first taker ends the
 * search. The load screen's events keep the loading flag that blocks the scene's buttons, so
 * Initialize must run before the flag can change.
 */
#include "core/scenes/BackButtonController.h"

#include "core/popups/PopupManager.h"
#include "core/scenes/IBackButtonListiner.h"
#include "core/scenes/LevelChanger.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"

namespace core {

BackButtonController::BackButtonController(LevelChanger& levelChanger, PopupManager& popupManager,
                                           engine::InputSystem* input, engine::UIItem* backButton,
                                           engine::UIItem* closeAppButton,
                                           IBackButtonListiner* crosspromoAdView)
    : _levelChanger(levelChanger), _popupManager(popupManager), _input(input), _backButton(backButton),
      _closeAppButton(closeAppButton), _crosspromoAdView(crosspromoAdView) {}

BackButtonController::BackButtonController(engine::Container& c)
    : BackButtonController(c.Resolve<LevelChanger>(), c.Resolve<PopupManager>(),
                           c.TryResolve<engine::InputSystem>(), c.TryResolve<engine::UIItem>(BackButtonId),
                           c.TryResolve<engine::UIItem>(CloseAppButtonId),
                           c.TryResolve<IBackButtonListiner>(CrosspromoAdViewId)) {}

std::unique_ptr<BackButtonController> BackButtonController::FromContainer(engine::Container& c) {
    return std::make_unique<BackButtonController>(c);
}

void BackButtonController::Initialize() {
    // The flag follows the load screen, not the load: a level started without a load screen leaves
    // it false, and the key keeps working.
    _loadScreenShow = _levelChanger.OnLoadScreenShow.Subscribe([this] { _isSceneLoading = true; });
    _loadScreenHide = _levelChanger.OnLoadScreenHide.Subscribe([this] { _isSceneLoading = false; });
}

// Both handlers capture this controller, so they must be unsubscribed before it goes.
void BackButtonController::Dispose() {
    _loadScreenShow.Reset();
    _loadScreenHide.Reset();
}

void BackButtonController::Tick() {
    if (_input && _input->BackKeyReleasedThisFrame()) OnBackButtonPressed();
}

bool BackButtonController::TakenBeforeTheScene() {
    if (_crosspromoAdView && _crosspromoAdView->ActivateForBackButton()) {
        _crosspromoAdView->BackButtonClick();
        return true;
    }
    // Reports the key as taken although nothing happens, so neither a popup nor a button of the
    // scene being left reacts to it.
    if (_isSceneLoading) return true;
    if (_popupManager.IsAnyPopupsOpened()) {
        _popupManager.ClosePopup();
        return true;
    }
    return false;
}

void BackButtonController::OnBackButtonPressed() {
    if (TakenBeforeTheScene()) return;
    // The close-app button gets its turn only when this reference is empty, so a scene with both
    // never asks to quit from the back key.
    if (auto* back = _backButton.Get()) {
        back->SimulateClick();
        return;
    }
    if (auto* close = _closeAppButton.Get()) close->SimulateClick();
}

} // namespace core
