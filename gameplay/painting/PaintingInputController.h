#pragma once
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tween.h"
#include "gameplay/mechanics/PointsConnectionInput.h"
#include "gameplay/tutorial/ITutorialItem.h"

#include <functional>
#include <vector>

namespace engine {
class TweenEngine;
class UIItem;
} // namespace engine

namespace gameplay {

class PaintingPointsConnectionSet;
class PaintingPoint;

// The finger of the painting level. It sits on the drop of paint: a press on the drop, or on the last
// connected point, starts painting; the drop follows that one finger (the mouse when the press was the
// mouse's) and connects the points it passes over; when the finger lifts, the drop flies back to the last
// connected point in 0.5 s.
//
// The drop is also what the painting hint points at: it can be taken while its figure waits for the finger.
class PaintingInputController : public PointsConnectionInput, public ITutorialItem {
public:
    static constexpr double FlyBackTime = 0.5;
    static constexpr int NoFinger = -1;

    void SetFigure(PaintingPointsConnectionSet* figure);
    PaintingPointsConnectionSet* Figure() const;
    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    void SetInputSystem(engine::InputSystem* input) { _input = input; }
    // Called every frame while the finger is down: the inactivity hint's count starts again.
    void SetInactivityReset(std::function<void()> reset) { _resetTimer = std::move(reset); }

    // The finger that paints, NoFinger for none (or the mouse).
    int FingerId() const { return _fingerId; }
    bool IsFlyingBack() const { return _flyBack.IsActive(); }
    engine::UIItem* CurrentUIItem() const { return _currentUIItem.Get(); }

    bool IsAvailable() const override;
    // The point that waits for the drop.
    engine::Transform* DragTutorialTarget() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    engine::Vec2 PointerScreenPosition() const override;

private:
    void OnPressUIItem(engine::UIItem& item);
    void OnUpUIItem(engine::UIItem& item);
    void FlyBack();
    void FollowWithDrop(engine::Vec2 screen);

    engine::Ref<PaintingPointsConnectionSet> _figure;
    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<engine::InputSystem> _input;
    std::function<void()> _resetTimer;
    engine::Ref<engine::UIItem> _currentUIItem;
    int _fingerId = NoFinger;
    engine::Vec2 _lastFinger;
    engine::Tween _flyBack;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace gameplay
