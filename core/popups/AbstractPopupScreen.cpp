/*
 * Carries a popup through showing and hiding around the animations that derived screens supply in
 * OnShow and OnHide. Show prepares the camera, the anchors and the close button before the
 * animation starts. The callbacks hold the popup by Ref and check it and the dropped flag, so a
 * late animation end does nothing for a popup that is gone or dropped. Services must be set before
 * Show for the camera fit and the delayed close button to work.
 */
#include "core/popups/AbstractPopupScreen.h"

#include "core/device/DeviceInfo.h"
#include "core/popups/PopupCamera.h"
#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"
#include "engine/tween/TweenEngine.h"

#include <algorithm>

namespace core {

void AbstractPopupScreen::Inject(engine::Container& container) {
    SetServices(&container.Resolve<PopupManager>(), &container.Resolve<engine::TweenEngine>(),
                container.TryResolve<SoundManager>());
}

void AbstractPopupScreen::SetServices(PopupManager* popupManager, engine::TweenEngine* tweens,
                                      SoundManager* sound) {
    _popupManager = popupManager;
    _tweens = tweens;
    _soundManager = sound;
}

void AbstractPopupScreen::Show(const PopupData& popupData, Action callback) {
    _popupData = popupData;
    // True from the start of the show animation, not from its end.
    _isShown = true;
    ApplyCameraFit();
    // Anchors get the popup camera before OnShow, so the animation starts with them already bound
    // to it. An anchor that is gone is skipped.
    if (_popupManager)
        for (auto& anchor : _anchors)
            if (auto* a = anchor.Get()) a->SetAnchorCamera(_popupManager->GetPopupCamera().GetCamera());
    ShowCloseButton();
    engine::Ref<AbstractPopupScreen> self(this);
    OnShow([self, callback = std::move(callback)] {
        if (!self || self->_dropped) return;
        if (callback) callback();
    });
}

void AbstractPopupScreen::Hide(Action callback) {
    engine::Ref<AbstractPopupScreen> self(this);
    OnHide([self, callback = std::move(callback)] {
        if (!self || self->_dropped) return;
        // Cleared before the callback, so the stack's continuation already sees the popup as
        // hidden.
        self->_isShown = false;
        if (callback) callback();
        // The callback may have destroyed or dropped this popup, so both are checked again before
        // OnHidden.
        if (self && !self->_dropped) self->OnHidden();
    });
}

void AbstractPopupScreen::InjectArguments(const PopupArgs& args) {
    std::vector<bool> taken(_injections.size(), false);
    for (const std::any& value : args.Values()) {
        const std::type_index type(value.type());
        bool given = false;
        for (std::size_t i = 0; i < _injections.size() && !given; ++i) {
            // Types must match exactly: an int never fills a float point. With two int points, the
            // arguments 5 and 9 go to the first and second in order of declaration, and a third
            // int is logged.
            if (taken[i] || _injections[i].type != type) continue;
            taken[i] = true;
            given = true;
            _injections[i].apply(value);
        }
        if (!given)
            engine::LogWarning("PopupManager", "the popup '" + Owner().Name() +
                                                   "' takes no argument of type " + value.type().name());
    }
}

void AbstractPopupScreen::AddAnchor(engine::CameraAnchor& anchor) {
    _anchors.emplace_back(&anchor);
}

void AbstractPopupScreen::SetCloseButton(engine::GameObject* closeButton) {
    _closeButton = closeButton;
}

void AbstractPopupScreen::SetCloseButtonShowTime(float seconds) {
    // A value of 12 becomes 10 and -1 becomes 0.
    _closeButtonShowTime = std::clamp(seconds, 0.0f, 10.0f);
}

void AbstractPopupScreen::ApplyCameraFit() {
    if (!_popupManager) return;
    engine::Camera* camera = _popupManager->GetPopupCamera().GetCamera();
    if (!camera) return;
    // The device's shape as DeviceInfo read it; before one is made (no shape yet) the narrower mode.
    const bool wide = DeviceInfo::DeviceAspectRatio() >= DeviceAspectRatio::ratio_2x1;
    // Left as set after the popup goes, as the next popup sets its own.
    camera->SetAutoScale(wide ? _settings.CameraFit2x1() : _settings.CameraFit());
}

void AbstractPopupScreen::ShowCloseButton() {
    engine::GameObject* button = _closeButton.Get();
    if (!button) return;
    engine::Transform& t = button->GetTransform();
    // A grow tween left from an earlier Show would go on writing the scale set below.
    if (_tweens) _tweens->KillAll(engine::TweenTarget(t));
    // With no tween engine nothing could grow the button from zero, so it appears at full size.
    if (_closeButtonShowTime <= 0 || !_tweens) {
        t.SetLocalScale({1, 1, 1});
        return;
    }
    // Scaled to nothing until the delay ends. By default growth starts 3.5 seconds after Show and
    // ends at 4.
    t.SetLocalScale({0, 0, 1});
    _tweens->Scale(t, engine::Vec3{1, 1, 1}, CloseButtonGrowTime)
        .SetDelay(_closeButtonShowTime)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::TimeKind::Unscaled);
}

} // namespace core
