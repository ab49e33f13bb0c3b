/*
 * Runs a level scene from start to finish: it makes the gameplay template of the selected
 * category, starts it, and on completion celebrates and decides where to go. While the cycle has a
 * next level, that one is loaded, after a cut scene if there is one. Otherwise the big icon, the
 * win popup, an offer or an advert may follow in turn before the familiarization level or the main
 * menu loads. Popup and advert steps continue through callbacks, so the fields _advertRequested,
 * _waitForInterstitial and _rewardRecieved carry the decision from the request to the advert's
 * close or failure.
 */
#include "gameplay/level/BaseGameplayController.h"

#include "core/analytics/IAdvertismentController.h"
#include "core/files/JsonSettings.h"
#include "core/internet/IInternetConnection.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/level/CategoryGameplayController.h"
#include "gameplay/level/IBigIconController.h"
#include "gameplay/level/ICutSceneController.h"
#include "gameplay/level/IFeedbackRequestChecker.h"
#include "gameplay/level/IPushRequestChecker.h"
#include "gameplay/level/ISelectCategoryRequest.h"
#include "gameplay/level/ISubcategoryContent.h"
#include "gameplay/progress/BaseProgressBar.h"
#include "gameplay/progress/WinParticlesScreen.h"

#include <stdexcept>

namespace gameplay {

// Resolve is used for the two services the level can't run without; those fetched with TryResolve
// may be null and are checked at each use.
void BaseGameplayController::Inject(engine::Container& container) {
    _container = &container;
    _levelChanger = &container.Resolve<core::LevelChanger>();
    _currentCycle = &container.Resolve<CurrentCycle>();
    _popupManager = container.TryResolve<core::PopupManager>();
    _soundManager = container.TryResolve<core::SoundManager>();
    _advertisment = container.TryResolve<core::IAdvertismentController>();
    _internet = container.TryResolve<core::IInternetConnection>();
    _content = container.TryResolve<ISubcategoryContent>();
    _selectCategory = container.TryResolve<ISelectCategoryRequest>();
    _bigIcon = container.TryResolve<IBigIconController>();
    _pushRequest = container.TryResolve<IPushRequestChecker>();
    _feedbackRequest = container.TryResolve<IFeedbackRequestChecker>();
    // Made at run time, it is enabled before it is given its services.
    if (IsActiveAndEnabled()) SubscribeAdverts();
}

void BaseGameplayController::SetSceneObjects(engine::Camera* camera, BaseProgressBar* bar,
                                             WinParticlesScreen* win) {
    _camera = camera;
    _progressBar = bar;
    _winParticles = win;
}

void BaseGameplayController::OnEnable() {
    SubscribeAdverts();
}

// Reached from both Inject and OnEnable, whichever comes when the advert service is known. The
// reward subscription stands for all three, since they are made and reset together, so a second
// call adds no duplicate handlers.
void BaseGameplayController::SubscribeAdverts() {
    if (!_advertisment || _rewardSub.Active()) return;
    _rewardSub = _advertisment->OnRewardRecieved.Subscribe(
        [this](const std::string& id, const std::string& tag) { RewardRecievedHandler(id, tag); });
    _closedSub = _advertisment->OnClosed.Subscribe(
        [this](const std::string& id, core::AdType type) { AdvertismentCloseHandler(id, type); });
    _failedShowSub = _advertisment->OnFailedShowed.Subscribe(
        [this](const std::string& id, core::AdType type) { AdvertismentFailedShowHandler(id, type); });
}

// The handlers capture a bare this, so they must not outlast the enabled state.
void BaseGameplayController::OnDisable() {
    _rewardSub.Reset();
    _closedSub.Reset();
    _failedShowSub.Reset();
}

void BaseGameplayController::Start() {
    // Authoring errors are caught by the data test before shipping; a child never sees a stopped game.
    try {
        InitGame();
        if (auto* gameplay = _gameplay.Get()) gameplay->StartGameplay();
    } catch (const std::exception& e) {
        engine::LogError("BaseGameplayController", std::string("the level cannot start: ") + e.what());
        BackToCategoryChoice();
    }
}

// Throws when the category has no template or the template lacks its gameplay component; Start
// turns that into a return to the category choice. A gameplay that is already set is kept, and
// nothing is made or subscribed for it here.
void BaseGameplayController::InitGame() {
    if (!_gameplay) {
        const CategoryID category = _currentCycle->SelectedCategory();
        const CategoryTemplate* chosen = nullptr;
        // The first entry for the category wins; later duplicates are ignored.
        for (const auto& t : _categoriesGameplay)
            if (t.Category == category) {
                chosen = &t;
                break;
            }
        if (!chosen)
            throw std::runtime_error("no gameplay template for the category " +
                                     std::string(core::utils::EnumName(category)));
        engine::Ref<engine::GameObject> made = GetWorld().Instantiate(chosen->Path, nullptr, *_container);
        auto* gameplay = made ? made->GetComponent<CategoryGameplayController>() : nullptr;
        if (!gameplay)
            throw std::runtime_error("the template '" + chosen->Path + "' has no category gameplay");
        _gameplay = gameplay;
        _gameplayComplete = gameplay->OnGameplayComplete.Subscribe([this] { EndGame(); });
        if (auto* camera = _camera.Get()) {
            gameplay->Initialize(*camera, _progressBar.Get());
            if (auto* win = _winParticles.Get()) win->Initialize(*camera);
        }
    }
    if (_soundManager) _soundManager->PlayMusic(Music);
    // Read once here, so the choice made after the celebration rests on the cycle as it stood at
    // the start of the level.
    _nextLevel = _currentCycle->NextLevel();
}

void BaseGameplayController::StartGame() {
    if (auto* gameplay = _gameplay.Get()) gameplay->StartGameplay();
}

// The flag makes a repeated completion harmless: only the first one schedules the celebration.
void BaseGameplayController::EndGame() {
    if (_ended) return;
    _ended = true;
    Invoke(END_GAME_DELAY, [this] { EndGameDelayed(); });
}

void BaseGameplayController::EndGameDelayed() {
    if (_soundManager) _soundManager->PlaySfx(WinSound);
    if (auto* win = _winParticles.Get())
        win->Launch([this] { OnCelebrationComplete(); });
    else
        OnCelebrationComplete();
}

void BaseGameplayController::OnCelebrationComplete() {
    if (_nextLevel != core::LevelId::MainMenu) {
        const core::LevelId next = _nextLevel;
        if (!_cutScene) {
            _levelChanger->StartLoadLevel(next, true);
            return;
        }
        if (_popupManager && _popupManager->IsAnyPopupsOpened()) _popupManager->ClosePopup();
        // The callback holds copies of the changer and the level, not this controller, so it
        // doesn't depend on the controller still existing when the cut scene ends.
        core::LevelChanger* changer = _levelChanger;
        _cutScene->StartCutScene([changer, next] { changer->StartLoadLevel(next, true); });
        return;
    }
    if (_soundManager) _soundManager->PlaySfx(WinSound);
    // Compared before ShowWinPopup raises the number, so this is the count without the cycle just
    // finished.
    if (_currentCycle->CycleNumber() > BigIconAfterCycle && _bigIcon) {
        _bigIcon->SetAvailable(true);
        engine::Ref<BaseGameplayController> self(this);
        // A true result means the icon is showing and its callback will open the win popup; on
        // false the popup is opened directly below.
        if (_bigIcon->TryToShow([self] {
                if (self) self->ShowWinPopup();
            }))
            return;
    }
    ShowWinPopup();
}

void BaseGameplayController::ShowWinPopup() {
    _currentCycle->SetCycleNumber(_currentCycle->CycleNumber() + 1);
    engine::Ref<BaseGameplayController> self(this);
    // Shared by both branches: without a popup manager it runs at once, so the flow goes on as if
    // the popup had been closed.
    core::PopupAction close = [self] {
        if (self) self->WinPopupClosed();
    };
    if (_popupManager)
        _popupManager->ShowPopup(core::PopupId::Win, {}, core::PopupArgs(close));
    else
        close();
}

void BaseGameplayController::WinPopupClosed() {
    // Must come first: the content type and the reward tag below are both read from the selected
    // subcategory, which from here on is the next one.
    _currentCycle->AdvanceToNextSubcategory();
    ForceShowSelectCategory();
    engine::Ref<BaseGameplayController> self(this);
    core::PopupAction next = [self] {
        if (self) self->ContinueAfterOffer();
    };
    // At most one offer is shown per win, push before rating, and either one resumes in
    // ContinueAfterOffer, which shows no plain interstitial.
    if (_pushRequest && _pushRequest->CheckPushRequest() && _popupManager) {
        _popupManager->ShowPopup(core::PopupId::Push, {}, core::PopupArgs(next));
        return;
    }
    if (_feedbackRequest && _feedbackRequest->CheckFeedbackRequest() && _popupManager) {
        _popupManager->ShowPopup(core::PopupId::Rate, {}, core::PopupArgs(next));
        return;
    }
    if (CurrentContentType() == ContentType::Ads) {
        ShowAdsForAnotherSubcategory();
        return;
    }
    // The number was already raised by ShowWinPopup: a cycle that was -1 is 0 here and passes, one
    // that was -2 is -1 and goes straight on.
    if (_advertisment && _advertisment->IsAvailable(core::AdType::Interstitial) &&
        _currentCycle->CycleNumber() >= 0) {
        _waitForInterstitial = true;
        // Set before Show, so that a close or failure reported from inside that call is still
        // accepted by the handlers.
        _advertRequested = true;
        _advertisment->Show(core::AdType::Interstitial, "");
        return;
    }
    LoadFamiliarization();
}

void BaseGameplayController::ContinueAfterOffer() {
    if (CurrentContentType() == ContentType::Ads)
        ShowAdsForAnotherSubcategory();
    else
        LoadFamiliarization();
}

// Tries a rewarded advert, then an interstitial in its place, and with neither available shows the
// lost-internet message and goes back to the category choice.
void BaseGameplayController::ShowAdsForAnotherSubcategory() {
    const std::string tag = RewardTag();
    if (_advertisment && _advertisment->IsAvailable(core::AdType::Rewarded)) {
        _advertRequested = true;
        _advertisment->Show(core::AdType::Rewarded, tag);
        return;
    }
    if (_advertisment && _advertisment->IsAvailable(core::AdType::Interstitial)) {
        // An interstitial brings no reward of its own, so it is granted up front; then both its
        // close and its failure lead on to the familiarization level.
        RewardRecievedHandler("", tag);
        _advertRequested = true;
        _advertisment->Show(core::AdType::Interstitial, tag);
        return;
    }
    if (!_internet) {
        BackToCategoryChoice();
        return;
    }
    engine::Ref<BaseGameplayController> self(this);
    _internet->ShowLostInternetMessage(core::LostInternetMessage::watchAds, [self] {
        if (self) self->BackToCategoryChoice();
    });
}

// Names the subcategory being unlocked: for subcategory 7 the tag ends in
// "WatchAdsForSubcategory.7". It changes with the selection, so the request and the reward must
// see the same one.
std::string BaseGameplayController::RewardTag() const {
    return "Advertisment.Gameplay.WatchAdsForSubcategory." +
           std::to_string(_currentCycle->SelectedSubcategory());
}

// Without a content service everything counts as free, and no advert gate applies.
ContentType BaseGameplayController::CurrentContentType() const {
    return _content ? _content->GetContentTypeForSubcategory(_currentCycle->SelectedSubcategory())
                    : ContentType::Free;
}

// Only records the reward; the level change waits for the advert to close. Tags for another
// subcategory are ignored.
void BaseGameplayController::RewardRecievedHandler(const std::string&, const std::string& tag) {
    if (core::utils::EqualsIgnoreAsciiCase(tag, RewardTag())) _rewardRecieved = true;
}

void BaseGameplayController::AdvertismentCloseHandler(const std::string&, core::AdType type) {
    // Only a show this level asked for: a close elsewhere is not ours to act on.
    if (!_advertRequested) return;
    _advertRequested = false;
    switch (type) {
    case core::AdType::Interstitial:
        if (_waitForInterstitial || _rewardRecieved) LoadFamiliarization();
        break;
    case core::AdType::Rewarded:
        // The reward has to arrive before the close to count; an advert closed without it leads
        // back to the category choice.
        if (_rewardRecieved)
            LoadFamiliarization();
        else
            BackToCategoryChoice();
        break;
    default:
        break;
    }
}

void BaseGameplayController::AdvertismentFailedShowHandler(const std::string&, core::AdType type) {
    // Only a show this level asked for: a failure elsewhere is not ours to act on.
    if (!_advertRequested) return;
    _advertRequested = false;
    // A failed interstitial doesn't hold the child up: the level goes on just as after a close.
    if (type == core::AdType::Interstitial && (_waitForInterstitial || _rewardRecieved)) {
        LoadFamiliarization();
        return;
    }
    if (type == core::AdType::Rewarded) {
        if (_internet) {
            engine::Ref<BaseGameplayController> self(this);
            _internet->ShowLostInternetMessage(core::LostInternetMessage::watchAds, [self] {
                if (self) self->BackToCategoryChoice();
            });
        } else {
            BackToCategoryChoice();
        }
    }
}

void BaseGameplayController::LoadFamiliarization() {
    _levelChanger->StartLoadLevel(core::LevelId::Familiarization, true);
}

void BaseGameplayController::ForceShowSelectCategory() {
    if (_selectCategory) _selectCategory->ForceShowSelectCategory();
}

void BaseGameplayController::BackToCategoryChoice() {
    ForceShowSelectCategory();
    _levelChanger->StartLoadLevel(core::LevelId::MainMenu, true);
}

} // namespace gameplay
