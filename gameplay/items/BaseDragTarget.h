#pragma once
#include "engine/Scheduler.h"
#include "engine/Trackable.h"
#include "engine/tween/Tween.h"
#include "gameplay/mechanics/BubbleDragAndDropTarget.h"

namespace engine {
class GameObject;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {

// The outline a practice item is dropped on: it takes exactly its own id, and pulses while its item is
// dragged, to show where it belongs.
class BaseDragTarget : public BubbleDragAndDropTarget {
public:
    static constexpr float PulseScale = 1.05f;
    static constexpr double PulseTime = 0.5;
    static constexpr double PulseRetry = 0.1;

    void Initialize(int id) { _id = id; }
    int TargetId() const { return _id; }
    bool Compare(int id) const override { return id == _id; }

    // Where a placed item settles (null: the target itself), and where a hint points (null: the target).
    virtual engine::Transform* DragTarget() const;
    void SetDragTarget(engine::Transform* dragTarget);
    engine::Transform* TutorialPivot() const;
    void SetTutorialPivot(engine::Transform* pivot);

    void StartPulse();
    // A swing already running ends on its own.
    void StopPulse();
    bool IsPulsing() const { return _pulse; }

protected:
    void OnDisable() override { StopPulse(); }

private:
    void Pulse();

    engine::Ref<engine::GameObject> _dragTarget;
    engine::Ref<engine::GameObject> _tutorialPivot;
    int _id = 0;
    bool _pulse = false;
    engine::Tween _swing;
    engine::CallHandle _retry;
};

} // namespace gameplay
