#pragma once
#include "core/popups/PopupArgs.h"
#include "core/popups/PopupData.h"
#include "core/popups/PopupScreenSettings.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <any>
#include <functional>
#include <typeindex>
#include <vector>

namespace engine {
class CameraAnchor;
class Container;
class TweenEngine;
} // namespace engine

namespace core {

class SoundManager;
class PopupManager;

// Base of every popup: the component on the root of a popup's template that the popup stack makes, shows,
// hides and destroys. Animations run on unscaled time. A popup dropped by the stack (a scene load) never
// calls back again, even while its object waits for the end of the frame to go.
class AbstractPopupScreen : public engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr float DefaultCloseButtonShowTime = 3.5f;
    static constexpr float CloseButtonGrowTime = 0.5f;

    // The services every screen uses: the popup stack and the tween engine, the sound service if bound.
    // Derived screens add theirs and call this first.
    virtual void Inject(engine::Container& container);
    void SetServices(PopupManager* popupManager, engine::TweenEngine* tweens, SoundManager* sound);

    // Called by the popup stack only. `callback` runs when the show animation has ended.
    void Show(const PopupData& popupData, Action callback);
    // `callback` runs when the hide animation has ended, with IsShown already false.
    void Hide(Action callback);

    // Hands each argument to the first injection point of its exact type that has not taken one yet; an
    // argument no point takes is logged and dropped. Called by the factory before the popup wakes.
    void InjectArguments(const PopupArgs& args);

    const PopupData& GetPopupData() const { return _popupData; }
    // The record the popup was made from; the factory sets it, Show sets it again.
    void SetPopupData(const PopupData& popupData) { _popupData = popupData; }
    bool IsShown() const { return _isShown; }
    PopupScreenSettings& Settings() { return _settings; }
    const PopupScreenSettings& Settings() const { return _settings; }

    void AddAnchor(engine::CameraAnchor& anchor);
    void SetCloseButton(engine::GameObject* closeButton);
    engine::GameObject* CloseButton() const { return _closeButton.Get(); }
    float CloseButtonShowTime() const { return _closeButtonShowTime; }
    // Within 0 to 10 seconds; 0 shows the button at once.
    void SetCloseButtonShowTime(float seconds);

    // Set by the stack when it drops the popup without events.
    void MarkDropped() { _dropped = true; }
    bool IsDropped() const { return _dropped; }

protected:
    // Each must call its callback once its animation has ended.
    virtual void OnShow(Action callback) = 0;
    virtual void OnHide(Action callback) = 0;
    // After the hide's callback (the stack's continuation) has run: the popup's own close actions.
    virtual void OnHidden() {}

    // Declares an injection point for arguments of type T.
    template <class T> void AcceptArgument(std::function<void(const T&)> injection) {
        _injections.push_back(
            {std::type_index(typeid(T)), [injection = std::move(injection)](const std::any& value) {
                 injection(std::any_cast<const T&>(value));
             }});
    }

    PopupManager* Manager() const { return _popupManager; }
    engine::TweenEngine* Tweens() const { return _tweens; }
    SoundManager* Sound() const { return _soundManager; }

private:
    struct Injection {
        std::type_index type;
        std::function<void(const std::any&)> apply;
    };
    void ApplyCameraFit();
    void ShowCloseButton();

    PopupManager* _popupManager = nullptr; // application services: they outlive every popup
    engine::TweenEngine* _tweens = nullptr;
    SoundManager* _soundManager = nullptr;
    PopupData _popupData;
    bool _isShown = false;
    bool _dropped = false;
    PopupScreenSettings _settings;
    std::vector<engine::Ref<engine::CameraAnchor>> _anchors;
    engine::Ref<engine::GameObject> _closeButton;
    float _closeButtonShowTime = DefaultCloseButtonShowTime;
    std::vector<Injection> _injections;
};

} // namespace core
