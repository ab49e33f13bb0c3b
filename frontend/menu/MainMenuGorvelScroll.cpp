/*
 * Pages through the carriage train by slot index. The current slot is not stored but worked out
 * from the items' positions at each call, so it follows drags as well as paged moves. Arrow steps
 * and range checks both start from that index.
 */
#include "frontend/menu/MainMenuGorvelScroll.h"

#include "core/popups/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/UIItem.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"

#include <limits>

namespace frontend {

void MainMenuGorvelScroll::SetIsAvailable(bool available) {
    _isAvailable = available;
    if (ScrollableArea* area = GetScrollableArea()) {
        area->allowSwipeScrolling = available;
        area->allowScrollWheel = available;
    }
}

// Compares squared distances, which order the same way as real ones. Items at x = -3, 0.5 and 4 on
// the axis give 9, 0.25 and 16, so index 1 wins. On a tie the lower index stays, and null items
// are passed over.
int MainMenuGorvelScroll::currentIndex() const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < ItemCount(); ++i) {
        engine::GameObject* item = ItemAt(i);
        if (!item) continue;
        const engine::Vec3 at = item->GetTransform().Position();
        const float distance = at.x * at.x + at.y * at.y + at.z * at.z;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void MainMenuGorvelScroll::MoveToCategory(int index, float time, std::function<void()> callback) {
    if (time > 0) {
        MoveToPos(index, time, std::move(callback));
        return;
    }
    // No time: the first frame already shows the carriage in the centre.
    MoveToPos(index);
    // Raised by hand on this path so that listeners such as the arrow buttons update, and before
    // the callback runs.
    OnEndScroll.Raise();
    if (callback) callback();
}

// With 5 items and the last one current, a step of 1 gives 4 + 1 = 5 and is refused. With no
// items, -1 + 1 = 0 is refused too, as 0 is not below 0.
bool MainMenuGorvelScroll::AvailableToMove(int diff) const {
    const int target = currentIndex() + diff;
    return target >= 0 && target < ItemCount();
}

void MainMenuGorvelScroll::MoveTo(int diff) {
    if (!_isAvailable) return;
    MoveToPos(currentIndex() + diff, StepTime);
}

} // namespace frontend
