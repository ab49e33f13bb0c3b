#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/input/InputSystem.h"
#include "gameplay/tutorial/BaseTutorialItem.h"
#include "gameplay/tutorial/DragTutorialAnimator.h"

#include <string>
#include <vector>

namespace core {
class PopupManager;
}
namespace engine {
class Container;
class GameObject;
} // namespace engine

namespace gameplay {

// The scene's inactivity-hint scheduler. It counts the time in which the child does nothing useful (only
// while some hint is available, no UI item is pressed and no popup is open) and, once that passes the hint
// delay, shows one available hint at random; a press on any UI item hides it and starts the count again.
//
// A scene puts it on one object, injects it, and binds it with TutorialInstaller::Install(container,
// controller) before its hint components are enabled:
//     auto& tutorial = world.CreateObject("TutorialController").AddComponent<BaseTutorialController>();
//     tutorial.Inject(container);                 // popups, input, the world's templates
//     TutorialInstaller::Install(container, tutorial);
// The two hands are templates registered by TutorialHands::Register (the defaults here); a scene may name
// others with SetTapHandTemplate and SetDragHandTemplate.
class BaseTutorialController : public engine::Component {
public:
    static constexpr float BASE_TUTORIAL_TIMER = 4.0f;

    void Inject(engine::Container& container);
    void SetPopupManager(core::PopupManager* popups);
    void SetInput(engine::InputSystem* input);
    // Keep counting while no hint is available (the hint then shows the moment one becomes available).
    void SetCountTimeIfNoItems(bool count) { _countTimeIfNoItems = count; }
    bool CountTimeIfNoItems() const { return _countTimeIfNoItems; }
    void SetTapHandTemplate(std::string resourcePath) { _tapHandTemplate = std::move(resourcePath); }
    void SetDragHandTemplate(std::string resourcePath) { _dragHandTemplate = std::move(resourcePath); }

    virtual void ShowTutorial();
    virtual void HideTutorial(bool hardResetTimer);
    virtual void RegisterForTutorial(BaseTutorialItem& item);
    virtual void UnregisterFromTutorial(BaseTutorialItem& item);
    // The count back to 0, and the hint hidden (softly).
    void ResetTimer();
    // A hint switched off or destroyed: when it is the one shown, it is hidden (its hand with it).
    void HintGone(BaseTutorialItem& item);
    // Sets the inactivity count: 100 or 1000 brings the hint in the next update that may count, 0 starts
    // the count again.
    void SetUserInactiveTimer(float seconds) { _userInactiveTimer = seconds; }
    float UserInactiveTimer() const { return _userInactiveTimer; }

    bool TutorialInProgress() const { return ActiveTutorialItem() != nullptr; }
    BaseTutorialItem* ActiveTutorialItem() const { return _activeTutorialItem.Get(); }
    bool AnyTutorialItemAvailable() const;
    // The registered hints that are still alive, in registration order.
    std::vector<BaseTutorialItem*> TutorialItems() const;
    std::vector<BaseTutorialItem*> AvailableTutorialItems() const;
    // The current hint delay: 4 s, or the smallest NewHelpTime of the available hints that override it.
    float TutorialTimer() const;

    // The scene's one copy of each hand, made on first request (switched off), shared by every hint.
    engine::GameObject* TapHandInstance();
    DragTutorialAnimator* DragHandInstance();
    // The hands when they were made, never making them: what a hide touches.
    engine::GameObject* ExistingTapHand() const;
    DragTutorialAnimator* ExistingDragHand() const;

protected:
    void Update() override;

private:
    bool AnyItemPressed() const;
    bool AnyPopupOpen() const;

    core::PopupManager* _popups = nullptr;
    engine::Ref<engine::InputSystem> _input;
    engine::Container* _container = nullptr;
    bool _countTimeIfNoItems = false;
    std::string _tapHandTemplate;
    std::string _dragHandTemplate;
    engine::Ref<engine::GameObject> _tapHand;
    engine::Ref<DragTutorialAnimator> _dragHand;
    engine::Ref<BaseTutorialItem> _activeTutorialItem;
    std::vector<engine::Ref<BaseTutorialItem>> _tutorialItems;
    float _userInactiveTimer = 0;
};

} // namespace gameplay
