/*
 * Moves a scroll area's value from wherever it stands to 1 at a constant speed, by way of a
 * delayed call that starts one linear tween. A press on the area's background item cancels the
 * pending call and kills the tween; the release schedules a new run. A completion flag, set from
 * the tween's kill callback or when there is nothing to scroll, blocks later runs until a
 * repeatable release or a reset clears it.
 */
#include "frontend/scroll/AutoScrolling.h"

#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/scroll/PageScrollableArea.h"
#include "frontend/scroll/ScrollableArea.h"

#include <algorithm>

namespace frontend {

void AutoScrolling::Setup(ScrollableArea& area) {
    // Dropping the subscriptions before the area changes and taking them again afterwards moves
    // the handlers to the new area's item.
    const bool on = IsActiveAndEnabled();
    if (on) OnDisable();
    _scrollableArea = area;
    if (on) OnEnable();
}

void AutoScrolling::OnEnable() {
    ScrollableArea* area = _scrollableArea.Get();
    engine::UIItem* item = area ? area->BackgroundItem() : nullptr;
    if (!item) return;
    _down = item->OnDown.Subscribe([this] { StopAutoScroll(); });
    _up = item->OnRelease.Subscribe([this] { ScrollComplete(); });
}

void AutoScrolling::OnDisable() {
    _down.Reset();
    _up.Reset();
}

void AutoScrolling::Start() {
    if (autoStart) Schedule();
}

void AutoScrolling::Schedule() {
    // Cancelling first leaves at most one start pending, however often releases come.
    CancelInvoke(_pending);
    _pending = Invoke(std::max(0.0f, startScrollingDelay), [this] { StartAutoScroll(); });
}

void AutoScrolling::StartAutoScroll() {
    ScrollableArea* area = _scrollableArea.Get();
    if (_scrollCompleted || !area || !area->Tweens() || _tween.IsActive()) return;
    const float span = area->ContentLength() - area->VisibleAreaLength();
    // Written as negations so that NaN also ends here; content that fits its window counts as
    // completed.
    if (!(span > 0) || !(scrollSpeed > 0)) {
        _scrollCompleted = true;
        return;
    }
    const engine::Ref<ScrollableArea> target(*area);
    const engine::Ref<AutoScrolling> self(*this);
    // The tween runs on the 0 to 1 value, so the speed in units is divided by the distance: 30
    // units at 0.75 a second is 0.025 a second, 40 seconds for a full run.
    _tween = area->Tweens()
                 ->To(
                     *this, [target] { return target.Get() ? target.Get()->Value() : 0.0f; },
                     [target](float v) {
                         if (ScrollableArea* a = target.Get()) a->SetValue(v);
                     },
                     1.0f, scrollSpeed / span)
                 .SetSpeedBased()
                 .SetEase(engine::Ease::Linear)
                 .OnKill([self] {
                     if (AutoScrolling* a = self.Get()) a->_scrollCompleted = true;
                 });
}

void AutoScrolling::StopAutoScroll() {
    CancelInvoke(_pending);
    _tween.Kill();
}

void AutoScrolling::ScrollComplete() {
    if (repeatableScroll) _scrollCompleted = false;
    Schedule();
}

void AutoScrolling::Reset() {
    _tween.Kill();
    _scrollCompleted = false;
    if (ScrollableArea* area = _scrollableArea.Get()) area->SetValue(0);
}

} // namespace frontend
