#pragma once
#include "core/analytics/AdType.h"
#include "core/scenes/LevelId.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/render/Camera.h"
#include "gameplay/config/ContentType.h"
#include "gameplay/cycle/CategoryID.h"
#include "gameplay/level/CategoryGameplayController.h"
#include "gameplay/progress/BaseProgressBar.h"
#include "gameplay/progress/WinParticlesScreen.h"

#include <string>
#include <vector>

namespace core {
class IAdvertismentController;
class IInternetConnection;
class LevelChanger;
class PopupManager;
class SoundManager;
} // namespace core
namespace engine {
class Camera;
class Container;
} // namespace engine

namespace gameplay {

class BaseProgressBar;
class CategoryGameplayController;
class CurrentCycle;
class IBigIconController;
class ICutSceneController;
class IFeedbackRequestChecker;
class IPushRequestChecker;
class ISelectCategoryRequest;
class ISubcategoryContent;
class WinParticlesScreen;

// The controller of a level scene: it makes the gameplay of the selected category, starts it, and once it is
// won celebrates and leaves: to the next level of the chain, or after the last one through the end of the
// chain (big icon, win popup, rating or reminders request, adverts) into the next sub-category.
//
// Leaving never waits for ever: an advert whose show fails counts as closed (an interstitial loads the next
// sub-category; a rewarded one falls back to the lost-internet road), and a level whose data cannot be
// built goes back to the menu's category choice with an error line instead of stopping the game.
class BaseGameplayController : public engine::Component {
public:
    static constexpr double END_GAME_DELAY = 1.2;
    static constexpr const char* WinSound = "s_Gameplay.Common.Win";
    static constexpr const char* Music = "m_mainMenuMmusic";
    static constexpr int BigIconAfterCycle = 4;

    struct CategoryTemplate {
        CategoryID Category = CategoryID::None;
        std::string Path; // an object template with a CategoryGameplayController on its top object
    };

    // The scene container and the services it gives; the optional ones may be missing.
    void Inject(engine::Container& container);
    std::vector<CategoryTemplate>& CategoriesGameplay() { return _categoriesGameplay; }
    void SetSceneObjects(engine::Camera* camera, BaseProgressBar* bar, WinParticlesScreen* win);
    void SetCutScene(ICutSceneController* cutScene) { _cutScene = cutScene; }

    void InitGame();
    void StartGame();
    // The gameplay is won: once only, the level's end follows after END_GAME_DELAY.
    void EndGame();

    CategoryGameplayController* Gameplay() const { return _gameplay.Get(); }
    core::LevelId NextLevel() const { return _nextLevel; }
    bool RewardRecieved() const { return _rewardRecieved; }
    bool WaitForInterstitial() const { return _waitForInterstitial; }
    std::string RewardTag() const;
    ContentType CurrentContentType() const;

    // The advert facade's reports, while enabled.
    void RewardRecievedHandler(const std::string& placementId, const std::string& tag);
    void AdvertismentCloseHandler(const std::string& advertId, core::AdType type);
    void AdvertismentFailedShowHandler(const std::string& advertId, core::AdType type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SubscribeAdverts();
    void EndGameDelayed();
    void OnCelebrationComplete();
    void ShowWinPopup();
    void WinPopupClosed();
    void ContinueAfterOffer();
    void ShowAdsForAnotherSubcategory();
    void LoadFamiliarization();
    void BackToCategoryChoice();
    void ForceShowSelectCategory();

    engine::Container* _container = nullptr;
    core::LevelChanger* _levelChanger = nullptr;
    core::PopupManager* _popupManager = nullptr;
    core::SoundManager* _soundManager = nullptr;
    core::IAdvertismentController* _advertisment = nullptr;
    core::IInternetConnection* _internet = nullptr;
    CurrentCycle* _currentCycle = nullptr;
    ISubcategoryContent* _content = nullptr;
    ISelectCategoryRequest* _selectCategory = nullptr;
    IBigIconController* _bigIcon = nullptr;
    IPushRequestChecker* _pushRequest = nullptr;
    IFeedbackRequestChecker* _feedbackRequest = nullptr;
    ICutSceneController* _cutScene = nullptr;

    std::vector<CategoryTemplate> _categoriesGameplay;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<BaseProgressBar> _progressBar;
    engine::Ref<WinParticlesScreen> _winParticles;

    engine::Ref<CategoryGameplayController> _gameplay;
    engine::Subscription _gameplayComplete;
    engine::Subscription _rewardSub, _closedSub, _failedShowSub;
    core::LevelId _nextLevel = core::LevelId::MainMenu;
    bool _rewardRecieved = false;
    bool _waitForInterstitial = false;
    bool _ended = false;
    bool _advertRequested = false;
};

} // namespace gameplay
