/*
 * Passes a tap on to the controller and leaves the verdict to it: an outline flashes only when
 * RightResponse or WrongResponse is called. IsAvailable asks the same controller, so the answer
 * changes as the path is walked. Initialize must supply the controller first; until then a tap
 * does nothing and the hexagon is not available.
 */
#include "gameplay/rinkle/RinkleHexagon.h"

#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/Container.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/progress/ItemsProgressBarItem.h"
#include "gameplay/rinkle/RinkleGameController.h"

namespace gameplay {

void RinkleHexagon::Inject(engine::Container& container) {
    core::AbstractButton::Inject(container);
    _tweens = container.TryResolve<engine::TweenEngine>();
}

void RinkleHexagon::SetParts(engine::GameObject* item, ItemsProgressBarItem* progressBarItem,
                             engine::Renderer* rightOutline, engine::Renderer* wrongOutline) {
    _item = item;
    _progressBarItem = progressBarItem;
    _rightOutline = rightOutline;
    _wrongOutline = wrongOutline;
    for (engine::Renderer* outline : {rightOutline, wrongOutline})
        if (outline) outline->SetAlpha(0);
}

void RinkleHexagon::Initialize(RinkleGameController* controller) {
    _controller = controller;
}

void RinkleHexagon::ButtonAction() {
    if (auto* controller = _controller.Get()) controller->HexagonClicked(*this);
}

bool RinkleHexagon::IsAvailable() const {
    auto* controller = _controller.Get();
    return controller && controller->IsNextHexagon(*this);
}

void RinkleHexagon::Pulse() {
    auto* item = _item.Get();
    if (!item || !_tweens) return;
    engine::Transform& t = item->GetTransform();
    // A pulse begun during another scale tween would start from a half-way size and come back to
    // it, so the request is dropped.
    if (_tweens->IsTweening(t) || _pulseTween.IsActive()) return;
    // Four yoyo loops of 0.2 s take the scale through 1, 1.2, 1, 1.2, 1 in 0.8 s; an odd count
    // would leave the picture enlarged.
    _pulseTween = _tweens->Scale(t, engine::Vec3{PulseScale, PulseScale, 1}, PulseTime)
                      .SetEase(engine::Ease::InOutCubic)
                      .SetLoops(PulseLoops, engine::LoopType::Yoyo);
}

void RinkleHexagon::RightResponse() {
    Flash(_rightOutline.Get());
}
void RinkleHexagon::WrongResponse() {
    Flash(_wrongOutline.Get());
}

void RinkleHexagon::Flash(engine::Renderer* outline) {
    // Both outlines share one tween, so a flash asked for while either is lit is dropped, not
    // queued.
    if (!outline || !_tweens || _outlineTween.IsActive()) return;
    _outlineTween = core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *outline, 1,
                                                                     static_cast<float>(OutlineTime))
                        .SetLoops(2, engine::LoopType::Yoyo);
}

} // namespace gameplay
