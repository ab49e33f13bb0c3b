#pragma once
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "gameplay/items/AbstractDragAndDropItem.h"
#include "gameplay/mechanics/BubbleController.h"
#include "gameplay/mechanics/BubbleDragAndDropTarget.h"
#include "gameplay/mechanics/DranAndDropFromBubbleWrongDragExecutor.h"

#include <functional>
#include <vector>

namespace engine {
class Container;
}

namespace gameplay {

// An item the child drags out of its bubble. Its picture (the visual child) grows as it is dragged out; a
// drop on a target that takes its id settles there, any other drop shakes it and sends it back into the
// bubble (or, without return, pops it and makes it reappear there).
class BubbleDragAndDropBaseItem : public AbstractDragAndDropItem<int, BubbleDragAndDropTarget> {
public:
    static constexpr double FingerOffsetTime = 0.5;
    static constexpr double SwitchOnTime = 0.25;
    static constexpr float SwitchOffScale = 0.3f;
    static constexpr double SwitchOffTime = 0.5;
    static constexpr double DecorFadeTime = 0.5;

    // Tweens and the scene's wrong-drop executor.
    BubbleDragAndDropBaseItem() { _returnEase = engine::Ease::InCubic; }

    virtual void Inject(engine::Container& container);
    void SetItem(engine::Transform* item);
    void SetDecor(std::vector<engine::Renderer*> decor);
    void SetFingerOffset(engine::Vec2 offset) { _fingerOffset = offset; }
    void SetRightPlaceFXOffset(engine::Vec2 offset) { _rightPlaceFXOffset = offset; }
    void SetHideBubbleAtDrag(bool hide) { _hideBubbleAtDrag = hide; }
    void SetReturnToBubble(bool back) { _returnToBubble = back; }
    void SetWrongDragExecutor(DranAndDropFromBubbleWrongDragExecutor* executor);

    // Set: the item stays undraggable once it is back.
    bool DragForceDisable = false;

    void Initialize(BubbleController* bubbleController);
    BubbleController* BubbleCtrl() const { return _bubbleController.Get(); }
    void ShowItemImediate();
    virtual engine::Tween SwitchOnItem(double time, std::function<void()> setAvailable = {});
    virtual void SwitchOffItem();
    virtual void SwitchOnDecor();
    virtual void SwitchOffDecor();

    virtual engine::Transform* TargetPhantom() const { return Item(); }
    virtual engine::Transform* Preview() const { return nullptr; }
    virtual engine::Transform* Outline() const { return nullptr; }
    virtual engine::Vec2 FingerOffset() const { return _fingerOffset; }

    engine::Transform* Item() const;
    engine::Vec2 RightPlaceFxOffset() const { return _rightPlaceFXOffset; }
    bool ReturnToBubble() const { return _returnToBubble; }
    bool HideBubbleAtDrag() const { return _hideBubbleAtDrag; }

    bool FindTarget() override;

protected:
    void OnEnable() override;
    void OnDrag() override;
    void StartDrag() override;
    void EndDrag() override;
    void GoToOriginPosEnd() override;
    virtual void OnTargetPlaceFailed();
    virtual void SoundRightPlace() {}

    // Dragging back on, unless it was switched off for good.
    void EnableDragUnlessForced();

private:
    engine::Ref<engine::GameObject> _item;
    std::vector<engine::Ref<engine::Renderer>> _decor;
    engine::Vec2 _fingerOffset{0, 0};
    engine::Vec2 _rightPlaceFXOffset{0, 0};
    bool _hideBubbleAtDrag = true;
    bool _returnToBubble = true;
    engine::Ref<BubbleController> _bubbleController;
    engine::Ref<DranAndDropFromBubbleWrongDragExecutor> _wrongDragExecutor;
    engine::Tween _switchOn;
};

} // namespace gameplay
