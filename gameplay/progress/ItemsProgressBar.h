#pragma once
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "gameplay/progress/BaseProgressBar.h"

#include <vector>

namespace gameplay {

class ItemsProgressBarItem;

// The progress as a row of item icons that light up one by one; the stretching bar's progress is ignored.
class ItemsProgressBar : public BaseProgressBar {
public:
    std::vector<engine::Ref<engine::GameObject>>& ItemWaypoints() { return _itemWaypoints; }

    void SetProgress(float) override {}
    // Icon i goes to place i (at its local zero, scale 1); icons beyond the places stay where they are.
    void SetItems(const std::vector<ItemsProgressBarItem*>& items);
    void CompleteItem(ItemsProgressBarItem& item, double delay);
    const std::vector<engine::Ref<ItemsProgressBarItem>>& Items() const { return _items; }

private:
    std::vector<engine::Ref<engine::GameObject>> _itemWaypoints;
    std::vector<engine::Ref<ItemsProgressBarItem>> _items;
};

} // namespace gameplay
