/*
 * Stores a list of page objects with the distance between them and writes their local positions
 * along one axis. Storing and placing are separate steps, so an owner calls LayOut after Set for a
 * new list or pitch to show.
 */
#include "frontend/scroll/PagedItems.h"

#include "engine/Log.h"
#include "engine/Transform.h"

#include <cmath>
#include <string>

namespace frontend {

void PagedItems::Set(const std::vector<engine::GameObject*>& items, float offset, std::string_view who) {
    if (!std::isfinite(offset)) {
        engine::LogError("SCROLL",
                         std::string(who) + ": page pitch is not a number; kept " + std::to_string(_offset));
        offset = _offset;
    }
    _items.clear();
    for (engine::GameObject* item : items)
        _items.emplace_back(item);
    _offset = offset;
}

void PagedItems::LayOut(bool alongX) const {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        engine::GameObject* item = _items[i].Get();
        // An empty reference still uses up its index, so the items after it keep their places.
        if (!item) continue;
        // With a pitch of 3.333, item 2 goes to 6.67.
        const float at = std::round(_offset * static_cast<float>(i) * 100.0f) / 100.0f;
        engine::Vec3 p = item->GetTransform().LocalPosition();
        (alongX ? p.x : p.y) = at;
        item->GetTransform().SetLocalPosition(p);
    }
}

engine::GameObject* PagedItems::At(int index) const {
    return index >= 0 && index < Count() ? _items[static_cast<std::size_t>(index)].Get() : nullptr;
}

} // namespace frontend
