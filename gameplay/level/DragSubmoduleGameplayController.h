#pragma once
#include "gameplay/level/CategoryGameplayController.h"

#include <vector>

namespace core {
class BaseEventsSender;
}
namespace engine {
class GameObject;
}

namespace gameplay {

class BaseDragTarget;
class BubbleController;
class DragAndDropFromBubbleItem;

// The select-right level: each turn two bubbles hold one item of the sub-category and one of another; the
// child drags the right one onto the common target. Every wrong name is used once. A table with too few
// wrong names for the turns ends the level at once, with a log line, rather than playing a short one.
class DragSubmoduleGameplayController : public CategoryGameplayController {
public:
    static constexpr double NextTurnDelay = 0.3;

    void Inject(engine::Container& container) override;
    void SetBubbles(std::vector<BubbleController*> bubbles);
    void SetCommonTarget(BaseDragTarget* target);
    void SetBubble(engine::GameObject* bubble, engine::GameObject* mainItemWP);

    void Initialize(engine::Camera& camera, BaseProgressBar* bar) override;
    void StartGameplay() override;
    void PrepeareNextItem(BaseClickItem* item) override;
    void LoadItems() override;
    virtual void PrepeareNextPanel();

    const std::vector<engine::Ref<DragAndDropFromBubbleItem>>& Items() const { return _items; }
    const std::vector<engine::Ref<DragAndDropFromBubbleItem>>& AdditionalItems() const {
        return _additionalItems;
    }
    const std::vector<engine::Ref<DragAndDropFromBubbleItem>>& CurrentUsedItems() const {
        return _currentUsedItems;
    }
    // The item names of the current turn, in bubble order.
    BaseDragTarget* CommonTarget() const { return _commonTarget.Get(); }
    const std::vector<engine::Ref<BubbleController>>& Bubbles() const { return _bubbles; }
    bool Failed() const { return _failed; }

private:
    DragAndDropFromBubbleItem* MakeItem(const GameplaySubcategoryItemsConfig& set, const std::string& name,
                                        int id);
    void ItemPlaced();
    void TurnComplete();

    core::BaseEventsSender* _events = nullptr;
    std::vector<engine::Ref<BubbleController>> _bubbles;
    engine::Ref<BaseDragTarget> _commonTarget;
    engine::Ref<engine::GameObject> _bubble;
    engine::Ref<engine::GameObject> _mainItemWP;
    std::vector<engine::Ref<DragAndDropFromBubbleItem>> _items;
    std::vector<engine::Ref<DragAndDropFromBubbleItem>> _additionalItems;
    std::vector<engine::Ref<DragAndDropFromBubbleItem>> _currentUsedItems;
    bool _failed = false;
};

} // namespace gameplay
