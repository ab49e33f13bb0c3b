#pragma once
#include "engine/GameObject.h"
#include "engine/Trackable.h"

#include <string_view>
#include <vector>

namespace frontend {

// The pages of a pager: objects laid out one pitch apart along one local axis.
class PagedItems {
public:
    explicit PagedItems(float offset) : _offset(offset) {}

    // Replaces the items and the pitch; a pitch that is not a number keeps the old one, logged under `who`.
    void Set(const std::vector<engine::GameObject*>& items, float offset, std::string_view who);
    // Item i goes to offset × i (to 2 decimals) along the axis; its other coordinates stay.
    void LayOut(bool alongX) const;

    float Offset() const { return _offset; }
    int Count() const { return static_cast<int>(_items.size()); }
    engine::GameObject* At(int index) const;
    const std::vector<engine::Ref<engine::GameObject>>& Items() const { return _items; }

private:
    std::vector<engine::Ref<engine::GameObject>> _items;
    float _offset;
};

} // namespace frontend
