/*
 * Runs a connect-the-dots figure over an ordered list of points, keeping one active point, from
 * which the line is drawn, and one next point, which alone may be caught. StartStroking hands the
 * set to its points and activates point 0, at once or at the end of ShowRoutine. From then on
 * SetDrawingPos aims the active point's line, and Connect moves the pair one step along or ends
 * the figure. The drawing flag gates these calls, so a paused figure ignores them yet keeps its
 * place.
 */
#include "gameplay/mechanics/PointsConnectionSet.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/mechanics/AbstractPointsConnectionSegment.h"

namespace gameplay {

// The order given is the order of connection. Nulls are dropped and the indices close up: {a,
// null, b} gives a index 0 and b index 1. The active and next points are left alone until
// ActivateSegment selects again.
void PointsConnectionSet::SetSegments(const std::vector<AbstractPointsConnectionSegment*>& segments) {
    _segments.clear();
    for (auto* s : segments)
        if (s) _segments.emplace_back(s);
}

void PointsConnectionSet::SetStates(PointsConnectionSegmentStateData inactive,
                                    PointsConnectionSegmentStateData waiting,
                                    PointsConnectionSegmentStateData connected) {
    _inactiveState = inactive;
    _waitingForConnectState = waiting;
    _connectedState = connected;
}

void PointsConnectionSet::SetCamera(engine::Camera* camera) {
    _camera = camera;
}

void PointsConnectionSet::SetItemSprite(engine::Renderer* sprite) {
    _itemSprite = sprite;
}

void PointsConnectionSet::SetSegmentsParent(engine::GameObject* parent) {
    _segmentsParent = parent;
}

AbstractPointsConnectionSegment* PointsConnectionSet::SegmentAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_segments.size())) return nullptr;
    // Null here as well when the point itself is gone, so callers test the result even for an
    // index in range.
    return _segments[static_cast<std::size_t>(index)].Get();
}

void PointsConnectionSet::SetHolderActive(bool active) {
    if (auto* holder = _segmentsParent.Get()) holder->SetActive(active);
}

void PointsConnectionSet::InitSegments() {
    for (auto& ref : _segments)
        if (auto* s = ref.Get()) s->Init(*this);
}

void PointsConnectionSet::StartStroking(bool withAnimation) {
    SetHolderActive(true);
    InitSegments();
    // The animated start returns before the figure can be drawn on: ShowRoutine activates point 0
    // itself once the points have appeared.
    if (withAnimation) {
        StartTask(ShowRoutine());
        return;
    }
    _isDrawing = true;
    ActivateSegment(0);
}

engine::Task PointsConnectionSet::ShowRoutine() {
    SetHolderActive(true);
    InitSegments();
    for (auto& ref : _segments)
        if (auto* s = ref.Get()) s->ParentSprite().SetLocalScale({0, 0, 0});

    if (auto* sprite = _itemSprite.Get()) {
        // The item's own scale and alpha are read before they are changed, as they are the values
        // the tweens below bring it back to.
        const engine::Vec3 scale = sprite->GetTransform().LocalScale();
        const float alpha = sprite->Alpha();
        sprite->SetAlpha(0);
        sprite->GetTransform().SetLocalScale(scale * 0.5f);
        co_await engine::NextFrame();
        // The item is fetched again because it may have gone during the frame waited for.
        if (_tweens && (sprite = _itemSprite.Get())) {
            engine::Ref<engine::Renderer> ref(sprite);
            _tweens->To(
                *sprite, [ref] { return ref.Get() ? ref.Get()->Alpha() : 0.0f; },
                [ref](float a) {
                    if (auto* r = ref.Get()) r->SetAlpha(a);
                },
                alpha, ItemShowTime);
            _tweens->Scale(sprite->GetTransform(), scale, ItemShowTime).SetEase(engine::Ease::OutBack);
        }
        // The pause of 0.3 s outlasts the item's 0.25 s tweens, so the item is fully shown before
        // the first point grows.
        co_await engine::WaitForSeconds(ItemShowPause);
    }

    int i = 0;
    for (auto& ref : _segments) {
        if (auto* s = ref.Get(); s && _tweens)
            _tweens->Scale(s->ParentSprite(), 1.0f, PointShowTime).SetDelay(i * PointShowStep);
        ++i;
    }
    // Covers the last point's delay and growth: with 5 points the last starts at 0.4 s and ends at
    // 0.65 s, and the wait is 5 * 0.1 + 0.25 = 0.75 s.
    co_await engine::WaitForSeconds(static_cast<double>(_segments.size()) * PointShowStep + PointShowTime);

    OnStrokingCompleted.Raise();
    _isDrawing = true;
    ActivateSegment(0);
}

// Aiming the active line at its own point shrinks it to nothing. The index and the active and next
// points stay, so ContinueStroking has just the flag to set.
void PointsConnectionSet::StopStroking() {
    if (_isDrawing)
        if (auto* active = _activeSegment.Get()) active->SetTarget(active->GetTransform().Position());
    _isDrawing = false;
}

void PointsConnectionSet::SetStrokingState(bool state) {
    if (state)
        ContinueStroking();
    else
        StopStroking();
}

void PointsConnectionSet::SetDrawingPos(engine::Vec3 position) {
    if (!_isDrawing) return;
    if (auto* active = _activeSegment.Get()) active->SetTarget(position);
}

// Hides the line but leaves drawing on, so the figure can be taken up again from the same active
// point.
void PointsConnectionSet::ReleaseDrawing() {
    if (!_isDrawing) return;
    if (auto* active = _activeSegment.Get()) active->DisableLine();
}

bool PointsConnectionSet::SelectSegments(int index) {
    const int count = static_cast<int>(_segments.size());
    if (index < 0 || index >= count) {
        // A figure with no points (or a call past its end) has nothing to activate.
        if (count == 0)
            engine::LogWarning("PointsConnectionSet", "'" + Owner().Name() + "' has no points to draw");
        _activeSegment = nullptr;
        _nextSegment = nullptr;
        return false;
    }
    // In a figure of 4 points, index 2 makes 3 the next point and index 3 makes 0 the next. The
    // wrap happens in open figures too; Connect ends those on reaching the last point.
    _currentIndex = index;
    _activeSegment = SegmentAt(index);
    _nextSegment = SegmentAt(index == count - 1 ? 0 : index + 1);
    return true;
}

void PointsConnectionSet::ActivateSegment(int index) {
    if (!SelectSegments(index)) return;
    if (auto* active = _activeSegment.Get()) active->SetConnected();
    // In a figure of one point the next point is the active one, and marking it as waiting would
    // undo the connected state just set.
    if (auto* next = _nextSegment.Get(); next && next != _activeSegment.Get()) next->SetWaitingConnect();
}

void PointsConnectionSet::Connect(AbstractPointsConnectionSegment& caught) {
    auto* next = _nextSegment.Get();
    auto* active = _activeSegment.Get();
    // A null next point never equals the address of `caught`, so this test also guards the
    // dereference below.
    if (!_isDrawing || !active || next != &caught) return;
    active->Connect(*next);

    const int count = static_cast<int>(_segments.size());
    // With points 0 to 3, a circled figure ends when 3 connects to 0, the fourth connection; an
    // open one ends when 2 connects to 3, the third.
    const bool complete =
        (_isCircled && next == SegmentAt(0)) || (!_isCircled && next == SegmentAt(count - 1));
    if (!complete) {
        OnSegmentConnected.Raise();
        ActivateSegment(_currentIndex + 1);
        return;
    }
    // On the other path ActivateSegment marks the caught point connected; here nothing is
    // activated any more, so it is done directly.
    next->SetConnected();
    IsComplete = true;
    // An override of EndAnimation may run the callback later, so it holds a tracked reference and
    // does nothing if the set has gone by then.
    engine::Ref<PointsConnectionSet> self(this);
    EndAnimation([self] {
        if (auto* s = self.Get()) s->EndConnection();
    });
    _isDrawing = false;
}

void PointsConnectionSet::EndAnimation(std::function<void()> callback) {
    if (callback) callback();
}

void PointsConnectionSet::EndConnection() {
    SetHolderActive(false);
    OnSetCompleted.Raise();
}

// The pointer leads into this set: it is valid as long as the set lives, and a later SetStates
// changes what it shows.
const PointsConnectionSegmentStateData*
PointsConnectionSet::GetSegmentStateData(PointsConnectionSegmentState state) const {
    switch (state) {
    case PointsConnectionSegmentState::Inactive:
        return &_inactiveState;
    case PointsConnectionSegmentState::WaitingForConnect:
        return &_waitingForConnectState;
    case PointsConnectionSegmentState::Connected:
        return &_connectedState;
    case PointsConnectionSegmentState::None:
        break;
    }
    return nullptr;
}

// With 3 of 4 points connected the result is 0.75. A point that has gone still counts in the
// total, but not as connected.
float PointsConnectionSet::GetStrokeStatus() const {
    if (_segments.empty()) return 0;
    int connected = 0;
    for (auto& ref : _segments)
        if (auto* s = ref.Get(); s && s->GetState() == PointsConnectionSegmentState::Connected) ++connected;
    return static_cast<float>(connected) / static_cast<float>(_segments.size());
}

} // namespace gameplay
