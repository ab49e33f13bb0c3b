#pragma once
#include "engine/Trackable.h"
#include "gameplay/mechanics/BubbleDragAndDropItem.h"
#include "gameplay/mechanics/BubbleDragAndDropItemWithOutline.h"
#include "gameplay/mechanics/BubbleDragAndDropItemWithPreview.h"
#include "gameplay/mechanics/BubbleDragAndDropItemWithPreviewAndOutline.h"
#include "gameplay/tutorial/ITutorialItem.h"

namespace gameplay {

// What the example's round tells an item it made: the target it is for.
class IBubbleSampleItem {
public:
    virtual ~IBubbleSampleItem() = default;
    virtual void SetHintTarget(BubbleDragAndDropTarget* target) = 0;
};

// The example's items: each answers its id and, dropped on a target that accepts it, places itself there.
// For the hints it is available while it can be dragged and points at the target it was made for.
template <class Base> class BubbleSampleItem : public Base, public ITutorialItem, public IBubbleSampleItem {
public:
    int id = 0;

    int Id() const override { return id; }
    void SetHintTarget(BubbleDragAndDropTarget* target) override { _hintTarget = target; }

    bool IsAvailable() const override {
        const BubbleDragAndDropTarget* target = _hintTarget.Get();
        return this->DragEnabled() && !this->IsDrag() && target && target->Available();
    }
    engine::Transform* DragTutorialTarget() const override {
        return _hintTarget ? &_hintTarget->GetTransform() : nullptr;
    }

protected:
    void OnTargetPlace(BubbleDragAndDropTarget& target) override { target.PlaceItem(*this); }

private:
    engine::Ref<BubbleDragAndDropTarget> _hintTarget;
};

// With preview and outline.
class BubbleDragAndDropItemSample : public BubbleSampleItem<BubbleDragAndDropItemWithPreviewAndOutline> {};
// With outline.
class BubbleDragAndDropItemSample2 : public BubbleSampleItem<BubbleDragAndDropItemWithOutline> {};
// With preview.
class BubbleDragAndDropItemSample3 : public BubbleSampleItem<BubbleDragAndDropItemWithPreview> {};
// Neither.
class BubbleDragAndDropItemSample4 : public BubbleSampleItem<BubbleDragAndDropItem> {};

} // namespace gameplay
