#pragma once
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/ui/LayoutItem.h"

#include <vector>

namespace engine {

// A layout that stacks its items one after another along one axis (downward, or rightward), with a gap
// between them, and covers them with its own bounds. Adding or removing an item, or an item's reshape,
// lays them out again and raises OnChangeContent once the new bounds are set.
class LayoutContainer : public LayoutItem {
public:
    enum class Axis { X, Y };

    void SetAxis(Axis axis);
    void SetSpacing(float spacing);
    void AddItem(LayoutItem& item);
    void RemoveItem(LayoutItem& item);
    int ItemCount() const { return static_cast<int>(_items.size()); }
    void Relayout();

    Event<> OnChangeContent;

private:
    struct Entry {
        Ref<LayoutItem> item;
        Subscription reshape;
    };
    Axis _axis = Axis::Y;
    float _spacing = 0;
    std::vector<Entry> _items;
    bool _laying = false;
};

} // namespace engine
