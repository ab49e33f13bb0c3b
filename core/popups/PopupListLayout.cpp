/*
 * Stacks active children at a fixed spacing and records the extent before handlers of OnRebuild
 * run.
 */
#include "core/popups/PopupListLayout.h"

#include "engine/GameObject.h"

namespace core {

void PopupListLayout::Rebuild() {
    engine::Transform& t = GetTransform();
    float y = 0;
    int count = 0;
    for (int i = 0; i < t.ChildCount(); ++i) {
        engine::Transform& child = t.GetChild(i);
        if (!child.Owner().ActiveSelf()) continue;
        const engine::Vec3 p = child.LocalPosition();
        child.SetLocalPosition({p.x, y, p.z});
        y -= spacing;
        ++count;
    }
    // Only the gaps count: three children at spacing 1 give -2, one gives 0.
    _height = count > 0 ? -spacing * static_cast<float>(count - 1) : 0.0f;
    OnRebuild.Raise();
}

} // namespace core
