#pragma once
#include "core/popups/AbstractPopupScreen.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

#include <string_view>

namespace core {

// A popup whose window slides in from below and back out, with the interface sounds when switched on.
class PopupScreenWindow : public AbstractPopupScreen {
public:
    static constexpr std::string_view ShowSoundKey = "ui_popupShow";
    static constexpr std::string_view HideSoundKey = "ui_popupHide";

    // The object that moves; placed at the hidden position as soon as the popup wakes.
    void SetWindow(engine::GameObject& window);
    engine::GameObject* Window() const { return _window.Get(); }

    engine::Vec3 ShowedPos() const { return _showedPos; }
    void SetShowedPos(engine::Vec3 position) { _showedPos = position; }
    engine::Vec3 HiddenPos() const { return _hiddenPos; }
    void SetHiddenPos(engine::Vec3 position) { _hiddenPos = position; }
    float ShowTime() const { return _showTime; }
    float HideTime() const { return _hideTime; }
    void SetTimes(float showTime, float hideTime) {
        _showTime = showTime;
        _hideTime = hideTime;
    }
    void SetEases(engine::Ease showEase, engine::Ease hideEase) {
        _showEase = showEase;
        _hideEase = hideEase;
    }
    // Off unless the template switches them on.
    void SetSounds(bool isShowSound, bool isHideSound) {
        _isShowSound = isShowSound;
        _isHideSound = isHideSound;
    }

protected:
    void Awake() override;
    void OnShow(Action callback) override;
    void OnHide(Action callback) override;

private:
    void MoveWindow(engine::Vec3 to, float time, engine::Ease ease, Action callback);

    engine::Ref<engine::GameObject> _window;
    engine::Vec3 _showedPos{0, 0, 0};
    engine::Ease _showEase = engine::Ease::OutBack;
    float _showTime = 0.2f;
    engine::Vec3 _hiddenPos{0, -20.48f, 0};
    engine::Ease _hideEase = engine::Ease::InBack;
    float _hideTime = 0.2f;
    bool _isShowSound = false;
    bool _isHideSound = false;
    bool _awake = false;
};

} // namespace core
