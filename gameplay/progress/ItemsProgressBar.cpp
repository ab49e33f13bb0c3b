/*
 * Lays item icons out over a row of places and passes each completion on to its icon.
 */
#include "gameplay/progress/ItemsProgressBar.h"

#include "engine/Log.h"
#include "gameplay/progress/ItemsProgressBarItem.h"

namespace gameplay {

void ItemsProgressBar::SetItems(const std::vector<ItemsProgressBarItem*>& items) {
    // The whole list is kept, including icons that get no place.
    _items.assign(items.begin(), items.end());
    if (items.size() > _itemWaypoints.size())
        engine::LogWarning("ItemsProgressBar", std::to_string(items.size()) + " icons for " +
                                                   std::to_string(_itemWaypoints.size()) + " places");
    for (std::size_t i = 0; i < items.size() && i < _itemWaypoints.size(); ++i) {
        auto* place = _itemWaypoints[i].Get();
        if (!place || !items[i]) continue;
        engine::Transform& t = items[i]->GetTransform();
        // The parent is set first because the position and scale after it are local to that
        // parent.
        t.SetParent(&place->GetTransform(), false);
        t.SetLocalPosition({});
        t.SetLocalScale({1, 1, 1});
    }
}

void ItemsProgressBar::CompleteItem(ItemsProgressBarItem& item, double delay) {
    item.ItemCompleted(delay);
}

} // namespace gameplay
