#include "core/popups/PopupWin.h"

#include "core/utils/Random.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenEngine.h"

#include <cmath>

namespace core {

PopupWin::PopupWin() {
    AcceptArgument<PopupAction>([this](const PopupAction& action) { SetCloseCallback(action); });
}

void PopupWin::Start() {
    for (auto& element : _elements)
        if (auto* e = element.Get()) Wander(*e);
}

void PopupWin::Wander(engine::GameObject& element) {
    if (!Tweens()) return;
    // A uniform point of the unit disc: the square root keeps the centre from crowding.
    const float angle = utils::Random::Range(0.0f, 6.2831853f);
    const float radius = std::sqrt(utils::Random::Range(0.0f, 1.0f));
    const engine::Vec3 to{WanderRadius * radius * std::cos(angle), WanderRadius * radius * std::sin(angle),
                          0};
    engine::Ref<engine::GameObject> target(&element);
    engine::Ref<PopupWin> self(this);
    // The tween lives on the element, so the wandering ends with the popup.
    Tweens()
        ->LocalMove(element.GetTransform(), to, WanderSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::TimeKind::Unscaled)
        .OnComplete([self, target] {
            if (auto* e = target.Get(); e && self) self->Wander(*e);
        });
}

void PopupWin::OnHidden() {
    if (_closeAction) _closeAction();
}

} // namespace core
