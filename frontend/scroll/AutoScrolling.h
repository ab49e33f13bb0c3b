#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Scheduler.h"
#include "engine/Trackable.h"
#include "engine/tween/Tween.h"

namespace frontend {

class ScrollableArea;

// Scrolls a ScrollableArea slowly to its end on its own; a touch stops it and its release starts it again
// after the delay. Once it reached the end (or was stopped while running) it stays put unless repeatable.
class AutoScrolling : public engine::Component {
public:
    void Setup(ScrollableArea& area);

    bool autoStart = true;
    float startScrollingDelay = 1;
    float scrollSpeed = 0.75f; // units a second
    bool repeatableScroll = false;

    void StartAutoScroll();
    void StopAutoScroll();
    void ScrollComplete();
    void Reset();
    bool IsScrolling() const { return _tween.IsActive(); }
    bool Completed() const { return _scrollCompleted; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Schedule();

    engine::Ref<ScrollableArea> _scrollableArea;
    bool _scrollCompleted = false;
    engine::Tween _tween;
    engine::CallHandle _pending;
    engine::Subscription _down, _up;
};

} // namespace frontend
