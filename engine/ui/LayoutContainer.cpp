/*
 * Keeps a list of weakly held items in a row. A change of axis, spacing or membership, or a
 * member's reshape, leads to Relayout, which moves the items' transforms one by one and then sets
 * bounds that cover them.
 */
#include "engine/ui/LayoutContainer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LayoutContainer::SetAxis(Axis axis) {
    _axis = axis;
    Relayout();
}

void LayoutContainer::SetSpacing(float spacing) {
    _spacing = std::isfinite(spacing) ? std::max(0.0f, spacing) : 0.0f;
    Relayout();
}

void LayoutContainer::AddItem(LayoutItem& item) {
    for (const Entry& e : _items)
        if (e.item.Get() == &item) return;
    Entry entry{Ref<LayoutItem>(item), {}};
    entry.reshape = item.OnReshape.Subscribe([this](Vec2, Vec2) { Relayout(); });
    _items.push_back(std::move(entry));
    Relayout();
}

void LayoutContainer::RemoveItem(LayoutItem& item) {
    std::erase_if(_items, [&](const Entry& e) { return !e.item || e.item.Get() == &item; });
    Relayout();
}

void LayoutContainer::Relayout() {
    // Placing an item may reshape it, which asks for this again: one pass is enough.
    if (_laying) return;
    _laying = true;
    std::erase_if(_items, [](const Entry& e) { return !e.item; });
    float cursor = 0;
    float across = 0;
    for (const Entry& e : _items) {
        LayoutItem& item = *e.item.Get();
        const Vec2 size = item.Size();
        // Each item's own rectangle starts where the previous one ended, along the axis.
        Vec3 p = item.GetTransform().LocalPosition();
        if (_axis == Axis::Y) {
            // The item's top edge, not its origin, lands on the cursor. With spacing 5 and two
            // items spanning y from -10 to 10, the origins go to -10 and -35, and the bounds run
            // from -45 to 0.
            p.y = -cursor - item.Max().y;
            cursor += size.y + _spacing;
            across = std::max(across, size.x);
        } else {
            p.x = cursor - item.Min().x;
            cursor += size.x + _spacing;
            across = std::max(across, size.y);
        }
        item.GetTransform().SetLocalPosition(p);
    }
    // The loop adds a gap after the last item too, which comes off here.
    const float length = _items.empty() ? 0 : cursor - _spacing;
    if (_axis == Axis::Y)
        SetBounds({0, -length}, {across, 0});
    else
        SetBounds({0, 0}, {length, across});
    _laying = false;
    OnChangeContent.Raise();
}

} // namespace engine
