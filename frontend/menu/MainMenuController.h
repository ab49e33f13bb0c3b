#pragma once
#include "core/popups/PopupId.h"
#include "core/popups/PopupManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuState.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Container;
}

namespace core {
class BaseEventsSender;
class IAdvertismentController;
class SoundManager;
} // namespace core

namespace gameplay {
class IFeedbackRequestChecker;
class IPushRequestChecker;
class MurrelVoiceManager;
} // namespace gameplay

namespace frontend {

class ICustomizationPopup;

// The main menu's state machine: which screen opens on arrival, the rides between the play-button screen
// and the category screen, the parents' category popup that sends the carriages away while it is open,
// and the menu's music and greetings. Every operation called in a state that does not take it does
// nothing; a ride's end that finds the menu in another state than the one that started it does nothing.
class MainMenuController : public engine::Component {
public:
    static constexpr std::string_view MenuMusic = "m_mainMenuMmusic";
    static constexpr std::string_view QuestionnaireMusic = "m_popupPurchases";
    static constexpr std::string_view MainMenuScreen = "MainMenu";
    static constexpr std::string_view ChooseCategoryScreen = "ChooseCategory";
    static constexpr int VoicePriority = 2;

    // Set by the levels and popups before they load the menu; the menu clears each when it acts on it.
    static bool ForceShowSelectCategory;
    static bool ForceShowInterstitial;
    static void ResetStatics();

    struct SceneObjects {
        MainMenuUIController* uiController = nullptr;
        PlayButton* playButton = nullptr;
        PlayButtonAnimation* playButtonAnimation = nullptr;
        StartGorvel* startGorvel = nullptr;
        GorvelScroll* gorvelScroll = nullptr;
    };

    // The services the menu uses, those that are bound.
    void Inject(engine::Container& container);
    void SetSceneObjects(const SceneObjects& objects);
    // The first-run questionnaire: a component of the scene that implements ICustomizationPopup. Without
    // one the menu counts the questionnaire as done.
    void SetCustomizationPopup(engine::Component* popup);
    std::vector<std::string>& StartGameVoices() { return _startGameVoices; }
    std::vector<std::string>& StartCategoryVoices() { return _startCategoryVoices; }

    MainMenuState State() const { return _state; }
    bool StartCategoryVoicePlayed() const { return _startCategoryVoicePlayed; }

    void ToSelectCategory();
    void ToMainMenu();
    void ForceToSelectCategory();

    // Every change of state, with the new one.
    engine::Event<MainMenuState> OnStateChanged;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetState(MainMenuState state);
    void Report(std::string_view screen);
    void PlayRandom(const std::vector<std::string>& voices);
    void PlayCategoryGreeting();
    void PlayMusic();
    void SetPlayButtonCollider(bool on);
    void OnPopupShow(core::PopupId id);
    void OnPopupClose(core::PopupId id);
    ICustomizationPopup* Customization() const;

    engine::Ref<core::PopupManager> _popupManager;
    // Application services: they outlive the scene.
    gameplay::IPushRequestChecker* _pushRequestChecker = nullptr;
    gameplay::IFeedbackRequestChecker* _feedbackRequestChecker = nullptr;
    core::SoundManager* _soundManager = nullptr;
    core::IAdvertismentController* _advertismentController = nullptr;
    core::BaseEventsSender* _baseEventsSender = nullptr;
    // A service of the scene container, which outlives the scene's objects.
    gameplay::MurrelVoiceManager* _voiceManager = nullptr;

    engine::Ref<MainMenuUIController> _uiController;
    engine::Ref<PlayButton> _playButton;
    engine::Ref<PlayButtonAnimation> _playButtonAnimation;
    engine::Ref<StartGorvel> _startGorvel;
    engine::Ref<GorvelScroll> _gorvelScroll;
    engine::Ref<engine::Component> _customizationPopup;

    std::vector<std::string> _startGameVoices;
    std::vector<std::string> _startCategoryVoices;
    bool _startCategoryVoicePlayed = false;
    MainMenuState _state = MainMenuState::PlayButton;
    engine::Subscription _popupShow, _popupClose;
};

} // namespace frontend
