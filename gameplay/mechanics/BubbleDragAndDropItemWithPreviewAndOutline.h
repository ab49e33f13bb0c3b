#pragma once
#include "engine/GameObject.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseItem.h"

namespace gameplay {

// A bubble item with a preview in the bubble and an outline; what a placed item does stays the concrete
// item's.
class BubbleDragAndDropItemWithPreviewAndOutline : public BubbleDragAndDropBaseItem {
public:
    void SetPreview(engine::Transform* preview) {
        _preview = preview ? engine::Ref<engine::GameObject>(&preview->Owner()) : nullptr;
    }
    void SetOutline(engine::Transform* outline) {
        _outline = outline ? engine::Ref<engine::GameObject>(&outline->Owner()) : nullptr;
    }
    engine::Transform* Preview() const override { return _preview ? &_preview->GetTransform() : nullptr; }
    engine::Transform* Outline() const override { return _outline ? &_outline->GetTransform() : nullptr; }

private:
    engine::Ref<engine::GameObject> _preview;
    engine::Ref<engine::GameObject> _outline;
};

} // namespace gameplay
