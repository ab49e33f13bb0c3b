/*
 * Advances a scroll area by 1/itemsCount of its range on a repeating timer, easing each step with
 * a tween. The timer is created in Start; a disable cancels it and sets a flag that keeps a later
 * Start from creating it.
 */
#include "frontend/scroll/CycleAutoScroll.h"

#include "engine/Log.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/scroll/PageScrollableArea.h"
#include "frontend/scroll/ScrollableArea.h"

#include <algorithm>

namespace frontend {

void CycleAutoScroll::Setup(ScrollableArea& area) {
    _scrollableArea = area;
}

void CycleAutoScroll::Start() {
    if (_stopped) return;
    if (itemsCount <= 0) {
        engine::LogError("SCROLL",
                         "CycleAutoScroll: itemsCount must be positive, was " + std::to_string(itemsCount));
        return;
    }
    const double delay = std::max(0.0f, scrollDelay);
    // The period is the pause plus the step's own duration: with the defaults a step begins every
    // 2.75 seconds, after the 0.75-second tween before it has run out.
    _repeat = InvokeRepeating(delay, delay + std::max(0.0f, scrollSpeed), [this] { StepOnce(); });
}

void CycleAutoScroll::OnDisable() {
    CancelInvoke(_repeat);
    _stopped = true;
}

void CycleAutoScroll::StepOnce() {
    ScrollableArea* area = _scrollableArea.Get();
    if (!area || !area->Tweens()) return;
    // The margin below 1 lets a sum of float steps that lands just short of the end still wrap.
    if (area->Value() >= 0.99f) area->SetValue(0);
    const engine::Ref<ScrollableArea> target(*area);
    area->Tweens()
        ->To(
            *area, [target] { return target.Get() ? target.Get()->Value() : 0.0f; },
            [target](float v) {
                if (ScrollableArea* a = target.Get()) a->SetValue(v);
            },
            area->Value() + 1.0f / static_cast<float>(itemsCount), std::max(0.0f, scrollSpeed))
        .SetEase(engine::Ease::InOutCubic);
}

} // namespace frontend
