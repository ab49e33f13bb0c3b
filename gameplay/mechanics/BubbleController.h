#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Scheduler.h"
#include "engine/Trackable.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
class GameObject;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {

class BubbleDragAndDropBaseItem;

// The speech bubble that holds the next item to place, or a preview of it. It shows and hides with one
// scale tween at a time: a new show or hide stops the running one, whose callbacks then never run.
class BubbleController : public engine::Component {
public:
    static constexpr double GrowTime = 0.5;
    static constexpr double HideTime = 0.2;
    static constexpr double AvailableDelay = 0.2; // after the growth starts: the item may be taken
    static constexpr double PreviewHideTime = 0.2;
    static constexpr float PunchScale = 0.9f;
    static constexpr double PunchTime = 0.1; // each way
    static constexpr double TakeDelay = 0.2;
    static constexpr double TakeTime = 0.5;

    using Action = std::function<void()>;

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    void SetBubble(engine::Transform* bubble);
    void SetPreviewWP(engine::Transform* previewWP);

    // The previous preview is switched off and the previous item stops taking touches.
    virtual void Initialize(BubbleDragAndDropBaseItem* item, engine::Transform* preview);
    virtual void AddItemToBubbleWithoutHide(engine::Transform& item, engine::Vec3 offset, float scale,
                                            float rotation, Action onComplete, double delay);
    virtual void AddItemToBubble(engine::Transform& item, engine::Vec3 offset, float scale, float rotation,
                                 Action onComplete);
    virtual void ShowBubbleEmpty(double delay, Action onCompleteShow);
    virtual void ShowPreview(double delay, Action setAvailable);
    virtual void ShowPreviewImmediate();
    virtual void ShowBubble(double delay, Action setAvailable, Action onCompleteShow);
    virtual void HidePreview();
    virtual void HideBubble(Action onComplete);
    void Punch(Action onComplete);

    engine::Transform* PreviewWp() const;
    bool IsShowing() const { return _isShowing; }
    engine::Transform* Bubble() const;
    BubbleDragAndDropBaseItem* DragAndDropItem() const;
    engine::Transform* DragAndDropPreview() const;

protected:
    void OnEnable() override;

    engine::TweenEngine* _tweens = nullptr;

private:
    void StopBubbleTween();
    // The bubble to full size after `delay`; then showing, and `then`.
    void Grow(double delay, Action then);
    void SwitchPreviewOn(float scale);
    void SwitchPreviewOff();

    engine::Ref<engine::GameObject> _bubble;
    engine::Ref<engine::GameObject> _previewWP;
    bool _isShowing = false;
    engine::Ref<engine::GameObject> _dragAndDropItem; // the object of the held item
    engine::Ref<engine::GameObject> _dragAndDropPreview;
    engine::Tween _bubbleTweener;
    // The item is handed over while the bubble grows; it belongs to the running show.
    engine::CallHandle _availableCall;
};

} // namespace gameplay
