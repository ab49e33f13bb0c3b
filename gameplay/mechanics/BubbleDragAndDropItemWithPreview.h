#pragma once
#include "engine/GameObject.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseItem.h"

namespace gameplay {

// A bubble item with a preview that stands for it in the bubble; what a placed item does stays the concrete
// item's.
class BubbleDragAndDropItemWithPreview : public BubbleDragAndDropBaseItem {
public:
    void SetPreview(engine::Transform* preview) {
        _preview = preview ? engine::Ref<engine::GameObject>(&preview->Owner()) : nullptr;
    }
    engine::Transform* Preview() const override { return _preview ? &_preview->GetTransform() : nullptr; }

private:
    engine::Ref<engine::GameObject> _preview;
};

} // namespace gameplay
