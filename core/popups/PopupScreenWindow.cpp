/*
 * Slides one window object between a hidden and a shown position. Show and hide both go through
 * MoveWindow(), which hands the callback to the tween's completion, or runs it at once when there
 * is no window or no tween engine.
 */
#include "core/popups/PopupScreenWindow.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenEngine.h"

namespace core {

void PopupScreenWindow::SetWindow(engine::GameObject& window) {
    _window = &window;
    // After waking, Awake() will not place a new window any more, so it is done here.
    if (_awake) window.GetTransform().SetLocalPosition(_hiddenPos);
}

void PopupScreenWindow::Awake() {
    _awake = true;
    if (auto* window = _window.Get()) window->GetTransform().SetLocalPosition(_hiddenPos);
}

void PopupScreenWindow::OnShow(Action callback) {
    if (_isShowSound && Sound()) Sound()->PlaySfx(std::string(ShowSoundKey));
    MoveWindow(_showedPos, _showTime, _showEase, std::move(callback));
}

void PopupScreenWindow::OnHide(Action callback) {
    if (_isHideSound && Sound()) Sound()->PlaySfx(std::string(HideSoundKey));
    MoveWindow(_hiddenPos, _hideTime, _hideEase, std::move(callback));
}

void PopupScreenWindow::MoveWindow(engine::Vec3 to, float time, engine::Ease ease, Action callback) {
    engine::GameObject* window = _window.Get();
    if (!window || !Tweens()) {
        // Nothing to move: the popup is there at once.
        if (window) window->GetTransform().SetLocalPosition(to);
        if (callback) callback();
        return;
    }
    engine::Transform& t = window->GetTransform();
    // A slide still under way is stopped first, or two tweens would set the same position.
    Tweens()->KillAll(engine::TweenTarget(t));
    Tweens()
        ->LocalMove(t, to, time)
        .SetEase(ease)
        .SetUpdate(engine::TimeKind::Unscaled)
        .OnComplete(std::move(callback));
}

} // namespace core
