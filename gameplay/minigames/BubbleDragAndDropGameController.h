#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "gameplay/minigames/BubbleItemTemplate.h"

#include <vector>

namespace engine {
class Container;
}

namespace gameplay {

class BubbleController;
class BubbleDragAndDropBaseItem;
class BubbleDragAndDropTarget;

// The bubble example's round: items come out of the bubble one at a time, each for a random target still
// waiting, until every target holds its item. With all outlines, every target shows its outline from the
// start and a new item only lights its target's indicator.
class BubbleDragAndDropGameController : public engine::Component {
public:
    engine::Event<> OnCompleteGameplay;

    void SetContainer(engine::Container* container) { _container = container; }
    void SetBubbleController(BubbleController* bubble);

    // A target no template is accepted by is left out, with a log line.
    void Initialize(std::vector<BubbleItemTemplate> items, const std::vector<BubbleDragAndDropTarget*>& targets,
                    bool plaseAllOutlines);
    void StartGameplay();
    void PlaceAllPreviews();
    // With no target waiting, the round completes (with a log line) instead.
    void PlaceNewItem();
    // The next item after `delay` seconds while a target waits; the round completes at once when none does.
    void PlaceNewItemWithDelay(float delay);

    const std::vector<engine::Ref<BubbleDragAndDropTarget>>& Targets() const { return _targets; }
    BubbleDragAndDropBaseItem* CurrentItem() const { return _current.Get(); }

private:
    const BubbleItemTemplate* TemplateFor(const BubbleDragAndDropTarget& target) const;
    BubbleDragAndDropBaseItem* Make(const BubbleItemTemplate& item);
    void Present(BubbleDragAndDropBaseItem& item, BubbleDragAndDropTarget& target);
    std::vector<BubbleDragAndDropTarget*> AvailableTargets() const;
    std::function<void()> PlacedCallback();

    engine::Container* _container = nullptr;
    engine::Ref<BubbleController> _bubbleController;
    std::vector<BubbleItemTemplate> _items;
    std::vector<engine::Ref<BubbleDragAndDropTarget>> _targets;
    bool _plaseAllOutlines = false;
    bool _completed = false;
    engine::Ref<BubbleDragAndDropBaseItem> _current;
};

} // namespace gameplay
