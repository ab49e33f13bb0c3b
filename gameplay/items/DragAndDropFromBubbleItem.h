#pragma once
#include "gameplay/items/BaseDragTarget.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseItem.h"
#include "gameplay/tutorial/ITutorialItem.h"

#include <functional>
#include <vector>

namespace gameplay {

class BubbleController;
class IBackgroundTutorial;
class MurrelVoiceManager;
class RightWrongVoiceController;

// A select-right item: one of a turn's bubble items. The right one (id 1) is taken by the common target
// with praise; the other (id -1) is never taken, and dropping it anywhere comments and sends it back into its
// bubble. While one item of the turn is held the others take no touches. A press and release that barely
// moves (under TapFraction of the screen diagonal) places a right item as if it had been dragged there.
class DragAndDropFromBubbleItem : public BubbleDragAndDropBaseItem, public ITutorialItem {
public:
    static constexpr float TapFraction = 0.05f;
    static constexpr double PlaceTime = 0.25;
    static constexpr int RightId = 1;
    static constexpr int WrongId = -1;

    void Inject(engine::Container& container) override;
    void Initialize(BaseDragTarget& target, BubbleController& bubble, std::function<void()> onItemPlaced,
                    std::function<void()> onComplete, std::vector<DragAndDropFromBubbleItem*> currentItems);
    int Id() const override { return ID; }
    int ID = 0;

    bool IsAvailable() const override;
    engine::Transform* DragTutorialTarget() const override;
    void PlayVoiceAgain() {}

    engine::Vec3 GetOriginPos() const override;

protected:
    void StartDrag() override;
    void OnDrag() override {}
    void EndDrag() override;
    void OnTargetPlace(BubbleDragAndDropTarget& target) override;
    void OnTargetPlaceFailed() override;
    void GoToOriginPosEnd() override;
    void ItemComplete();

private:
    IBackgroundTutorial* _backgroundTutorial = nullptr;
    RightWrongVoiceController* _rightWrong = nullptr;
    MurrelVoiceManager* _voiceManager = nullptr;

    float _dragStartDepth = 0;
    engine::Ref<BaseDragTarget> _target;
    engine::Ref<BubbleController> _bubble;
    engine::Vec2 _pressPosition;
    std::function<void()> _onComplete;
    std::function<void()> _onItemPlaced;
    std::vector<engine::Ref<DragAndDropFromBubbleItem>> _currentItems;
    bool _completed = false;
};

} // namespace gameplay
