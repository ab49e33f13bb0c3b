#pragma once
#include "frontend/scroll/PageScrollableArea.h"

#include <functional>

namespace frontend {

// The pager of the carriage train: pages are carriage slots, the current one is the slot nearest the
// screen centre.
class MainMenuGorvelScroll : public PageScrollableArea {
public:
    static constexpr float StepTime = 0.25f;

    // Whether the scroll area takes drags and the wheel; taps on the carriages go on either way.
    bool IsAvailable() const { return _isAvailable; }
    void SetIsAvailable(bool available);

    // The item whose world position is nearest the world origin; -1 without items.
    int currentIndex() const;
    void MoveToCategory(int index, float time, std::function<void()> callback);
    bool AvailableToMove(int diff) const;
    // One step of the arrows: only while the area takes input.
    void MoveTo(int diff);

private:
    bool _isAvailable = true;
};

} // namespace frontend
