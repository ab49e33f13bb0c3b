#pragma once
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"

namespace engine {
class InputSystem;
} // namespace engine

namespace core {

class IBackButtonListiner;
class LevelChanger;
class PopupManager;

// The scene's one answer to the back key (Escape on the desktop). Released once, it does the first of:
//   1. the cross-promotion listener wants it: it gets it, even while a scene loads;
//   2. the load screen is up: nothing;
//   3. a popup is on the stack (shown or hidden): the top one closes;
//   4. the scene has a back button: it is clicked, as a tap would;
//   5. the scene has a close-app button: it is clicked likewise.
class BackButtonController : public engine::IInitializable,
                             public engine::ITickable,
                             public engine::IDisposable {
public:
    static constexpr const char* CrosspromoAdViewId = "CrosspromoAdView";
    static constexpr const char* BackButtonId = "BackButton";
    static constexpr const char* CloseAppButtonId = "CloseAppButton";

    // The buttons and the listener may be null (not bound); the input may be null (no key is ever seen).
    BackButtonController(LevelChanger& levelChanger, PopupManager& popupManager, engine::InputSystem* input,
                         engine::UIItem* backButton, engine::UIItem* closeAppButton,
                         IBackButtonListiner* crosspromoAdView);
    // From the scene container: the three optional bindings are looked up by their identifiers.
    explicit BackButtonController(engine::Container& sceneContainer);
    static std::unique_ptr<BackButtonController> FromContainer(engine::Container& container);

    void Initialize() override;
    void Dispose() override;
    void Tick() override;
    virtual void OnBackButtonPressed();

    bool IsSceneLoading() const { return _isSceneLoading; }

protected:
    // The first three rules, which every scene keeps: true when the listener, the load screen or the popup
    // stack took the key.
    bool TakenBeforeTheScene();

    LevelChanger& _levelChanger;
    PopupManager& _popupManager;
    engine::InputSystem* _input;
    engine::Ref<engine::UIItem> _backButton;
    engine::Ref<engine::UIItem> _closeAppButton;
    IBackButtonListiner* _crosspromoAdView;
    bool _isSceneLoading = false;

private:
    engine::Subscription _loadScreenShow;
    engine::Subscription _loadScreenHide;
};

} // namespace core
