#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"

namespace engine {

class UIItem;

// A part of a UI item that can be switched off on its own (press animation, drag follower). It belongs to
// the item on its object or its nearest parent unless one is set, and while enabled it hears of that item's
// pointer presses before the item's subscribers do (simulated clicks are not presses).
class UIItemHelper : public Component {
public:
    UIItem* Item() const { return _item.Get(); }
    // nullptr: the item on this object or its nearest parent, found when enabled.
    void SetItem(UIItem* item);

protected:
    friend class UIItem;
    virtual void ItemPressed(UIItem& /*item*/) {}
    virtual void ItemPointerMoved(UIItem& /*item*/) {}
    virtual void ItemReleased(UIItem& /*item*/) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void Attach();
    void Detach();

    Ref<UIItem> _item;
    bool _explicit = false;
};

} // namespace engine
