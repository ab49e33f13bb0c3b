#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"

#include <vector>

namespace frontend {

// Rows stacked from the top of a root object, each its height and a small gap apart.
class AbstractScrollableObject : public engine::Component {
public:
    struct Item {
        engine::Ref<engine::GameObject> object;
        float height = 0;
    };
    const std::vector<Item>& Items() const { return _items; }
    // Parents the item under the root (scale 1, the root's layer) below the last one.
    void AddItem(engine::GameObject& item, float height);
    // The sum of the items' heights with their gaps.
    float ItemsHeight() const;

protected:
    virtual engine::GameObject* RootObject() = 0;

private:
    std::vector<Item> _items;
};

} // namespace frontend
