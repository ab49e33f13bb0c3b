/*
 * Moves the menu between the play-button screen and the category screen by way of transition
 * states. A ride is started with a callback that sets the next state; the callback first checks
 * that the controller still exists and is still in the state of that ride, so a ride overtaken by
 * the parents' popup leaves the state alone. Start chooses the opening screen from the static
 * flags and the questionnaire. Scene objects and services are optional: a missing one has its step
 * skipped, and a missing ride counts as finished at once.
 */
#include "frontend/menu/MainMenuController.h"

#include "core/analytics/AdType.h"
#include "core/analytics/BaseEventsSender.h"
#include "core/analytics/IAdvertismentController.h"
#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/ListExtensions.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/input/UIItem.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/ICustomizationPopup.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"
#include "gameplay/level/IFeedbackRequestChecker.h"
#include "gameplay/level/IPushRequestChecker.h"
#include "gameplay/voice/MurrelVoiceManager.h"

namespace frontend {

// Static because they are set before this scene's controller exists and have to survive the scene
// load.
bool MainMenuController::ForceShowSelectCategory = false;
bool MainMenuController::ForceShowInterstitial = false;

void MainMenuController::ResetStatics() {
    ForceShowSelectCategory = false;
    ForceShowInterstitial = false;
}

void MainMenuController::Inject(engine::Container& container) {
    if (auto* popups = container.TryResolve<core::PopupManager>()) _popupManager = *popups;
    _pushRequestChecker = container.TryResolve<gameplay::IPushRequestChecker>();
    _feedbackRequestChecker = container.TryResolve<gameplay::IFeedbackRequestChecker>();
    _voiceManager = container.TryResolve<gameplay::MurrelVoiceManager>();
    _soundManager = container.TryResolve<core::SoundManager>();
    _advertismentController = container.TryResolve<core::IAdvertismentController>();
    _baseEventsSender = container.TryResolve<core::BaseEventsSender>();
}

// A null pointer clears the reference held before, so each call replaces the whole set.
void MainMenuController::SetSceneObjects(const SceneObjects& o) {
    _uiController = o.uiController ? engine::Ref<MainMenuUIController>(*o.uiController)
                                   : engine::Ref<MainMenuUIController>();
    _playButton = o.playButton ? engine::Ref<PlayButton>(*o.playButton) : engine::Ref<PlayButton>();
    _playButtonAnimation = o.playButtonAnimation ? engine::Ref<PlayButtonAnimation>(*o.playButtonAnimation)
                                                 : engine::Ref<PlayButtonAnimation>();
    _startGorvel = o.startGorvel ? engine::Ref<StartGorvel>(*o.startGorvel) : engine::Ref<StartGorvel>();
    _gorvelScroll = o.gorvelScroll ? engine::Ref<GorvelScroll>(*o.gorvelScroll) : engine::Ref<GorvelScroll>();
}

// ICustomizationPopup has no lifetime tracking of its own, so the Ref is kept to the component and
// Customization() casts it back on each use. A component that does not implement the interface is
// stored as none.
void MainMenuController::SetCustomizationPopup(engine::Component* popup) {
    _customizationPopup = popup && dynamic_cast<ICustomizationPopup*>(popup)
                              ? engine::Ref<engine::Component>(*popup)
                              : engine::Ref<engine::Component>();
}

ICustomizationPopup* MainMenuController::Customization() const {
    return dynamic_cast<ICustomizationPopup*>(_customizationPopup.Get());
}

// The popup manager must be injected before this runs, otherwise nothing is subscribed until the
// next enable. The handlers capture a bare this, which is why OnDisable has to drop both
// subscriptions.
void MainMenuController::OnEnable() {
    core::PopupManager* popups = _popupManager.Get();
    if (!popups) return;
    _popupShow = popups->OnPopupShow.Subscribe([this](core::PopupId id) { OnPopupShow(id); });
    _popupClose = popups->OnPopupClose.Subscribe([this](core::PopupId id) { OnPopupClose(id); });
}

void MainMenuController::OnDisable() {
    _popupShow.Reset();
    _popupClose.Reset();
}

void MainMenuController::Start() {
    Report(MainMenuScreen);
    core::PopupManager* popups = _popupManager.Get();
    // The two checks are independent, so both popups can be requested in one start, Push before
    // Rate.
    if (popups && _pushRequestChecker && _pushRequestChecker->CheckPushRequest())
        popups->ShowPopup(core::PopupId::Push);
    if (popups && _feedbackRequestChecker && _feedbackRequestChecker->CheckFeedbackRequest())
        popups->ShowPopup(core::PopupId::Rate);
    // Cleared before use, so the next ordinary load opens on the play button. This path returns
    // early and skips the questionnaire and the start greeting; ForceToSelectCategory starts the
    // music itself.
    if (ForceShowSelectCategory) {
        ForceShowSelectCategory = false;
        if (MainMenuUIController* ui = _uiController.Get()) ui->ForceShowChooseCategoryUI();
        ForceToSelectCategory();
        return;
    }
    if (PlayButtonAnimation* animation = _playButtonAnimation.Get()) animation->StartAnimation();
    ICustomizationPopup* customization = Customization();
    if (customization && !customization->IsCustomizationComplete()) {
        // The popup keeps the callback until it closes, and the menu may be gone by then, hence a
        // Ref and not this.
        const engine::Ref<MainMenuController> self(*this);
        customization->Show([self] {
            MainMenuController* menu = self.Get();
            if (!menu) return;
            if (GorvelScroll* scroll = menu->_gorvelScroll.Get()) scroll->ReorderCategories();
            if (menu->_soundManager)
                menu->_soundManager->StopSound(core::SoundKeyType::key, std::string(QuestionnaireMusic), 0);
            menu->PlayMusic();
            menu->PlayRandom(menu->_startGameVoices);
        });
        // Music and greeting are left to the close callback; falling through would start them
        // while the questionnaire is still open.
        return;
    }
    PlayRandom(_startGameVoices);
    PlayMusic();
}

void MainMenuController::SetState(MainMenuState state) {
    // Setting the same state again raises no event. For example, OnPopupClose after OnPopupShow
    // asks for WaitForCategoriesChange a second time, and listeners hear of it once. The field is
    // written before the event, so a listener that reads State() gets the new value.
    if (_state == state) return;
    _state = state;
    OnStateChanged.Raise(state);
}

void MainMenuController::Report(std::string_view screen) {
    if (_baseEventsSender) _baseEventsSender->FunnelsEventsGroup().StartScreen(screen);
}

void MainMenuController::PlayRandom(const std::vector<std::string>& voices) {
    // The empty check has to precede the random pick, which needs at least one entry.
    if (!_voiceManager || voices.empty()) return;
    _voiceManager->PlayVoice(core::utils::ListExtensions::GetRandomItem(voices), "", {}, VoicePriority);
}

void MainMenuController::PlayCategoryGreeting() {
    if (!_startCategoryVoicePlayed) PlayRandom(_startCategoryVoices);
    // Set even when no voice was available, so only the first visit to the category screen in this
    // controller's life tries to greet.
    _startCategoryVoicePlayed = true;
}

void MainMenuController::PlayMusic() {
    if (_soundManager) _soundManager->PlayMusic(std::string(MenuMusic));
}

void MainMenuController::SetPlayButtonCollider(bool on) {
    if (PlayButton* button = _playButton.Get()) button->SetColliderState(on);
}

// Jumps to the category screen from whatever state the menu is in: the train and carriages are
// placed with ForceHide and ForceShow, with no transition state and no callbacks.
void MainMenuController::ForceToSelectCategory() {
    SetState(MainMenuState::ChooseCategory);
    SetPlayButtonCollider(false);
    if (StartGorvel* start = _startGorvel.Get()) start->ForceHide();
    if (GorvelScroll* scroll = _gorvelScroll.Get()) scroll->ForceShow();
    PlayMusic();
    PlayCategoryGreeting();
    if (!ForceShowInterstitial) return;
    // The request is spent even if no interstitial is available, so an ad does not turn up on a
    // later visit.
    ForceShowInterstitial = false;
    if (_advertismentController && _advertismentController->IsAvailable(core::AdType::Interstitial))
        _advertismentController->Show(core::AdType::Interstitial, "");
}

// Runs in two legs: the start train leaves, then the carriages arrive, and only then does the
// state become ChooseCategory. A second tap on the way finds the transition state and is ignored.
void MainMenuController::ToSelectCategory() {
    if (_state != MainMenuState::PlayButton) return;
    Report(ChooseCategoryScreen);
    if (MainMenuUIController* ui = _uiController.Get()) ui->ShowChooseCategoryUI();
    if (PlayButtonAnimation* animation = _playButtonAnimation.Get()) animation->Hide();
    SetPlayButtonCollider(false);
    PlayCategoryGreeting();
    // Must be set before the ride starts: without a StartGorvel, trainLeft runs right below and
    // would give up in any other state.
    SetState(MainMenuState::TransitionToChooseCategory);
    const engine::Ref<MainMenuController> self(*this);
    auto trainLeft = [self] {
        MainMenuController* menu = self.Get();
        // The parents' popup, opened meanwhile, keeps the carriages away until it closes.
        if (!menu || menu->_state != MainMenuState::TransitionToChooseCategory) return;
        auto arrived = [self] {
            MainMenuController* m = self.Get();
            // Checked again because the popup can also open during the second leg; OnPopupClose
            // then brings the carriages back and finishes the move.
            if (m && m->_state == MainMenuState::TransitionToChooseCategory)
                m->SetState(MainMenuState::ChooseCategory);
        };
        if (GorvelScroll* scroll = menu->_gorvelScroll.Get())
            scroll->Show(arrived);
        else
            arrived();
    };
    if (StartGorvel* start = _startGorvel.Get())
        start->Hide(trainLeft);
    else
        trainLeft();
}

// The mirror of ToSelectCategory: the carriages leave first, then the start train returns, and the
// state becomes PlayButton at the end.
void MainMenuController::ToMainMenu() {
    if (_state != MainMenuState::ChooseCategory) return;
    Report(MainMenuScreen);
    // Silences the category greeting, both playing and queued, so it does not run on over the
    // play-button screen.
    if (_voiceManager) {
        _voiceManager->ResetQueue();
        _voiceManager->ForceStopVoice();
    }
    SetState(MainMenuState::TransitionToPlayButton);
    const engine::Ref<MainMenuController> self(*this);
    auto carriagesLeft = [self] {
        MainMenuController* menu = self.Get();
        if (!menu || menu->_state != MainMenuState::TransitionToPlayButton) return;
        // The collider comes back only after the carriages have left, but before the train has
        // arrived; until PlayButton is set, ToSelectCategory still turns a tap away.
        menu->SetPlayButtonCollider(true);
        if (PlayButtonAnimation* animation = menu->_playButtonAnimation.Get()) animation->StartAnimation();
        auto back = [self] {
            MainMenuController* m = self.Get();
            if (m && m->_state == MainMenuState::TransitionToPlayButton)
                m->SetState(MainMenuState::PlayButton);
        };
        if (StartGorvel* start = menu->_startGorvel.Get())
            start->Show(back);
        else
            back();
    };
    if (GorvelScroll* scroll = _gorvelScroll.Get())
        scroll->Hide(carriagesLeft);
    else
        carriagesLeft();
    if (MainMenuUIController* ui = _uiController.Get()) ui->ShowMainMenuUI();
}

// Also accepted while the carriages are on their way in. The change to WaitForCategoriesChange
// makes the pending ride callbacks give up, so the category screen is not declared open behind the
// popup.
void MainMenuController::OnPopupShow(core::PopupId id) {
    if (id != core::PopupId::ParentalCustomization) return;
    if (_state != MainMenuState::TransitionToChooseCategory && _state != MainMenuState::ChooseCategory &&
        _state != MainMenuState::WaitForCategoriesChange)
        return;
    if (MainMenuUIController* ui = _uiController.Get()) ui->ChandeScrollButtonsState(false);
    SetState(MainMenuState::WaitForCategoriesChange);
    // No callback, because the state stays at WaitForCategoriesChange until the popup closes.
    if (GorvelScroll* scroll = _gorvelScroll.Get()) scroll->Hide({});
}

void MainMenuController::OnPopupClose(core::PopupId id) {
    if (id != core::PopupId::ParentalCustomization) return;
    if (_state != MainMenuState::ChooseCategory && _state != MainMenuState::WaitForCategoriesChange) return;
    if (MainMenuUIController* ui = _uiController.Get()) ui->ChandeScrollButtonsState(true);
    // From ChooseCategory this announces the wait; after OnPopupShow the state is already this one
    // and nothing is raised. It has to precede Show, since arrived acts only in this state.
    SetState(MainMenuState::WaitForCategoriesChange);
    const engine::Ref<MainMenuController> self(*this);
    auto arrived = [self] {
        MainMenuController* m = self.Get();
        if (m && m->_state == MainMenuState::WaitForCategoriesChange)
            m->SetState(MainMenuState::ChooseCategory);
    };
    if (GorvelScroll* scroll = _gorvelScroll.Get())
        scroll->Show(arrived);
    else
        arrived();
}

} // namespace frontend
