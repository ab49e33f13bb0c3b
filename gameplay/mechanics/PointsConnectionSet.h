#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/Trackable.h"
#include "gameplay/mechanics/PointsConnectionSegmentState.h"
#include "gameplay/mechanics/PointsConnectionSegmentStateData.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Renderer;
class TweenEngine;
} // namespace engine

namespace gameplay {

class AbstractPointsConnectionSegment;

// A connect-the-dots figure: the child draws a line from the active point and may connect it only to the
// next one, point after point, until the figure closes on its first point (or, open, reaches its last).
class PointsConnectionSet : public engine::Component {
public:
    static constexpr double SegmentsScalingTime = 0.3;
    static constexpr double PointShowTime = 0.25;
    static constexpr double PointShowStep = 0.1;
    static constexpr double ItemShowTime = 0.25;
    static constexpr double ItemShowPause = 0.3;

    bool IsPulse = true;
    float PulseSize = 1.2f;
    float PulseDelay = 1;
    bool IsComplete = false;

    engine::Event<> OnSegmentConnected;
    engine::Event<> OnSetCompleted;
    engine::Event<> OnStrokingCompleted;

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    engine::TweenEngine* Tweens() const { return _tweens; }
    void SetSegments(const std::vector<AbstractPointsConnectionSegment*>& segments);
    void SetSegmentsParent(engine::GameObject* parent);
    void SetItemSprite(engine::Renderer* sprite);
    void SetStates(PointsConnectionSegmentStateData inactive, PointsConnectionSegmentStateData waiting,
                   PointsConnectionSegmentStateData connected);
    void SetCircled(bool circled) { _isCircled = circled; }
    bool IsCircled() const { return _isCircled; }
    engine::Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(engine::Camera* camera);

    virtual void StartStroking(bool withAnimation);
    virtual void StopStroking();
    void ContinueStroking() { _isDrawing = true; }
    void SetStrokingState(bool state);
    void SetDrawingPos(engine::Vec3 position);
    void ReleaseDrawing();
    // The finger is over `caught`: only the next point connects.
    void Connect(AbstractPointsConnectionSegment& caught);
    virtual void ActivateSegment(int index);
    // Runs `callback` at once; a figure with an ending of its own plays it first.
    virtual void EndAnimation(std::function<void()> callback);
    void EndConnection();

    // None for `None`.
    const PointsConnectionSegmentStateData* GetSegmentStateData(PointsConnectionSegmentState state) const;
    // The share of points connected; 0 for a figure with no points.
    float GetStrokeStatus() const;

    engine::Renderer* ItemSprite() const { return _itemSprite.Get(); }
    engine::GameObject* SegmentsParent() const { return _segmentsParent.Get(); }
    const std::vector<engine::Ref<AbstractPointsConnectionSegment>>& Segments() const { return _segments; }
    bool IsStrokingActive() const { return _isDrawing; }
    int CurrentIndex() const { return _currentIndex; }
    AbstractPointsConnectionSegment* ActiveSegment() const { return _activeSegment.Get(); }
    AbstractPointsConnectionSegment* NextSegment() const { return _nextSegment.Get(); }

protected:
    virtual engine::Task ShowRoutine();
    void SetHolderActive(bool active);
    void InitSegments();
    // Makes point `index` the active one and the point after it (the first after the last) the next one;
    // false, with both cleared, for an index outside the figure.
    bool SelectSegments(int index);
    AbstractPointsConnectionSegment* SegmentAt(int index) const;

    engine::TweenEngine* _tweens = nullptr;
    bool _isDrawing = false;
    int _currentIndex = 0;

private:
    std::vector<engine::Ref<AbstractPointsConnectionSegment>> _segments;
    engine::Ref<engine::GameObject> _segmentsParent;
    engine::Ref<engine::Renderer> _itemSprite;
    engine::Ref<engine::Camera> _camera;
    PointsConnectionSegmentStateData _inactiveState;
    PointsConnectionSegmentStateData _waitingForConnectState;
    PointsConnectionSegmentStateData _connectedState;
    bool _isCircled = true;
    engine::Ref<AbstractPointsConnectionSegment> _activeSegment;
    engine::Ref<AbstractPointsConnectionSegment> _nextSegment;
};

} // namespace gameplay
