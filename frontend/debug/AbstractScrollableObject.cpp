#include "frontend/debug/AbstractScrollableObject.h"

#include "engine/ui/ScrollView.h"
#include "frontend/debug/DebugStyle.h"

namespace frontend {

void AbstractScrollableObject::AddItem(engine::GameObject& item, float height) {
    engine::GameObject* root = RootObject();
    if (!root) return;
    const float top = ItemsHeight();
    item.GetTransform().SetParent(&root->GetTransform(), false);
    item.GetTransform().SetLocalScale({1, 1, 1});
    // Rows start at the left edge of the root, which sits at the content's left.
    item.GetTransform().SetLocalPosition({0, -(top + DebugStyle::RowGap + height / 2), 0});
    engine::ScrollView::SetLayerRecursively(item, root->Layer());
    _items.push_back({engine::Ref<engine::GameObject>(item), height});
}

float AbstractScrollableObject::ItemsHeight() const {
    float sum = 0;
    for (const Item& i : _items)
        sum += i.height + DebugStyle::RowGap;
    return sum;
}

} // namespace frontend
