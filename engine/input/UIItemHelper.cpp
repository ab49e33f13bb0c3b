/*
 * Keeps the item's _helpers list in step with which helpers are enabled: Attach adds this one,
 * Detach removes it along with entries whose helper is gone.
 */
#include "engine/input/UIItemHelper.h"

#include "engine/GameObject.h"
#include "engine/input/UIItem.h"

#include <algorithm>

namespace engine {

void UIItemHelper::SetItem(UIItem* item) {
    const bool attached = IsActiveAndEnabled();
    // Must come before _item changes, since Detach looks only in the current item's list.
    if (attached) Detach();
    _item = item;
    _explicit = item != nullptr;
    if (attached) Attach();
}

void UIItemHelper::Attach() {
    // Searched again at each attach, so re-enabling after a move to another parent finds the new
    // item.
    if (!_explicit) _item = Owner().GetComponentInParent<UIItem>();
    if (UIItem* item = _item.Get()) item->_helpers.emplace_back(this);
}

void UIItemHelper::Detach() {
    if (UIItem* item = _item.Get())
        std::erase_if(item->_helpers, [this](const Ref<UIItemHelper>& h) { return !h || h.Get() == this; });
}

void UIItemHelper::OnEnable() { Attach(); }

void UIItemHelper::OnDisable() {
    // Let the helper undo what a press in progress did to its object.
    if (UIItem* item = _item.Get(); item && item->IsPressed()) ItemReleased(*item);
    Detach();
}

} // namespace engine
