#pragma once
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/items/AbstractDragAndDropTarget.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseOutline.h"

#include <functional>

namespace engine {
class GameObject;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {

class BubbleDragAndDropBaseItem;

// A drop place for items dragged out of a bubble: it waits (its box collider on) until an item is placed,
// then draws the item in at SettleSpeed, plays its particles and says so.
class BubbleDragAndDropTarget : public AbstractDragAndDropTarget<int> {
public:
    static constexpr float SettleSpeed = 6; // world units a second
    static constexpr float FxDepth = -20;   // the particles in front of everything at the target
    static constexpr double OutlineDelay = 0.5;
    static constexpr double OutlineGrowTime = 0.5;
    static constexpr double ItemSwitchOnTime = 0.25;

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    void SetOutlineWP(engine::Transform* outlineWP);
    void SetCollider(engine::BoxCollider* collider);
    void SetRightPlaceFX(engine::ParticleSystem* fx);

    void Initialize(std::function<void()> onItemPlaced);
    // Takes the outline under the outline place, hidden (scale 0) until shown.
    void Initialize(BubbleDragAndDropBaseOutline* outline, std::function<void()> onItemPlaced);
    void ShowPreview(std::function<void()> onComplete);
    void ShowPreviewImmediate(std::function<void()> onComplete);
    void EnableIndicator();
    virtual void PlaceItem(BubbleDragAndDropBaseItem& item);

    // The target still waits for its item.
    bool Available() const;
    BubbleDragAndDropBaseOutline* Outline() const { return _outline.Get(); }

protected:
    engine::TweenEngine* _tweens = nullptr;

private:
    void Settled(BubbleDragAndDropBaseItem& item);

    engine::Ref<BubbleDragAndDropBaseOutline> _outline;
    engine::Ref<engine::GameObject> _outlineWP;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::ParticleSystem> _rightPlaceFX;
    std::function<void()> _onItemPlaced;
};

} // namespace gameplay
