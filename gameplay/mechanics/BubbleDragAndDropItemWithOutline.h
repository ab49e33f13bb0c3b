#pragma once
#include "engine/GameObject.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseItem.h"

namespace gameplay {

// A bubble item with an outline; what a placed item does stays the concrete item's.
class BubbleDragAndDropItemWithOutline : public BubbleDragAndDropBaseItem {
public:
    void SetOutline(engine::Transform* outline) {
        _outline = outline ? engine::Ref<engine::GameObject>(&outline->Owner()) : nullptr;
    }
    engine::Transform* Outline() const override { return _outline ? &_outline->GetTransform() : nullptr; }

private:
    engine::Ref<engine::GameObject> _outline;
};

} // namespace gameplay
