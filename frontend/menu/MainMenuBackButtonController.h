#pragma once
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Trackable.h"

#include <string_view>

namespace engine {
class InputSystem;
class UIItem;
} // namespace engine

namespace core {
class LevelChanger;
class PopupManager;
} // namespace core

namespace frontend {

class MainMenuController;

// The listener a cross-promotion view registers under CrosspromoAdViewId to take the back key first.
class IBackButtonListiner {
public:
    virtual ~IBackButtonListiner() = default;
    virtual bool ActivateForBackButton() const = 0;
    virtual void BackButtonClick() = 0;
};

// The back key in the main menu, once per release: the cross-promotion view first (even during a scene
// load), then nothing while the load screen is up, then the top popup closes, then the category screen
// goes back to the play button, and on the play-button screen the close-app button is pressed. During the
// rides and while the parents' popup keeps the carriages away it does nothing.
class MainMenuBackButtonController : public engine::Trackable,
                                     public engine::IInitializable,
                                     public engine::ITickable,
                                     public engine::IDisposable {
public:
    static constexpr std::string_view CrosspromoAdViewId = "CrosspromoAdView";
    static constexpr std::string_view BackButtonId = "BackButton";
    static constexpr std::string_view CloseAppButtonId = "CloseAppButton";

    MainMenuBackButtonController(core::LevelChanger& levelChanger, core::PopupManager& popupManager,
                                 engine::InputSystem* input, MainMenuController& mainMenuController,
                                 engine::UIItem* closeAppButton, IBackButtonListiner* crosspromoAdView);

    void Initialize() override;
    void Dispose() override;
    void Tick() override;
    virtual void OnBackButtonPressed();

    bool IsSceneLoading() const { return _isSceneLoading; }

private:
    core::LevelChanger& _levelChanger;
    engine::Ref<core::PopupManager> _popupManager;
    engine::InputSystem* _input;
    engine::Ref<MainMenuController> _mainMenuController;
    engine::Ref<engine::UIItem> _closeAppButton;
    IBackButtonListiner* _crosspromoAdView;
    bool _isSceneLoading = false;
    engine::Subscription _loadScreenShow, _loadScreenHide;
};

} // namespace frontend
