#pragma once
#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/Trackable.h"

namespace frontend {

class ScrollableArea;

// Steps a ScrollableArea forward one item at a time, wrapping to the start once it reaches the end. The
// repetition is set up once, at start; disabling the component ends it for good.
class CycleAutoScroll : public engine::Component {
public:
    void Setup(ScrollableArea& area);

    int itemsCount = 5;
    float scrollSpeed = 0.75f; // seconds a step takes
    float scrollDelay = 2;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void StepOnce();

    engine::Ref<ScrollableArea> _scrollableArea;
    engine::CallHandle _repeat;
    bool _stopped = false;
};

} // namespace frontend
