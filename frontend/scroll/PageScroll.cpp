/*
 * Lets pointer 0 drag a content object along x over equally spaced pages, then tweens it onto one
 * of them. Update turns that pointer's events into a began, moved, ended sequence; the drag writes
 * the content's position directly, and the end picks a page from the drag's speed or the content's
 * position. Releases and outside callers share the timed MoveToPos, which stores the clamped index
 * and reports the start and end of the move.
 */
#include "frontend/scroll/PageScroll.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

namespace frontend {

void PageScroll::Setup(engine::InputSystem& input, engine::TweenEngine& tweens, engine::GameObject& content,
                       engine::Camera& camera) {
    _input = &input;
    _tweens = &tweens;
    _content = content;
    _camera = camera;
    Layout();
}

void PageScroll::SetElements(const std::vector<engine::GameObject*>& elements, float offset) {
    _elements.Set(elements, offset, "PageScroll");
    Layout();
}

void PageScroll::Layout() {
    _elements.LayOut(true);
}

float PageScroll::ScrollLength() const {
    // The distance from the first page to the last: three pages 15.5 apart give 31. Counting at
    // least one page keeps an empty list at 0.
    return std::abs(_elements.Offset() * static_cast<float>(std::max(_elements.Count(), 1) - 1));
}

int PageScroll::Clamp(int index) const {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; without pages the index is 0.
    return std::clamp(index, 0, std::max(0, _elements.Count() - 1));
}

void PageScroll::Update() {
    engine::Camera* camera = _camera.Get();
    if (!IsScrollActive || !_input || !camera || !_content.Get()) return;
    for (const engine::PointerEvent& e : _input->Pointers()) {
        if (e.id != 0) continue;
        const float x = camera->ScreenToWorldPoint(e.position).x;
        switch (e.phase) {
        case engine::PointerPhase::Began:
            Began(x);
            break;
        case engine::PointerPhase::Moved:
            Moved(x);
            break;
        case engine::PointerPhase::Ended:
        case engine::PointerPhase::Cancelled:
            Ended(x);
            break;
        case engine::PointerPhase::Stationary:
            break;
        }
    }
}

void PageScroll::Began(float x) {
    // A settling tween left alive would keep writing the position that the finger now controls.
    _tween.Kill();
    _tween = {};
    _touching = true;
    _startX = x;
    _startTime = GetTime().unscaledTime;
    // Keeping this difference makes the content follow from where it was grabbed instead of
    // jumping to the finger.
    _grabOffset = x - _content.Get()->GetTransform().LocalPosition().x;
    OnStartScrolling.Raise();
}

void PageScroll::Moved(float x) {
    if (!_touching) return;
    if (std::abs(x - _startX) > kStartThreshold) _isScrolling = true;
    engine::Transform& t = _content.Get()->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    // With a positive pitch the content moves left as pages advance, so x runs from
    // -ScrollLength() at the last page to 0 at the first.
    p.x = std::clamp(x - _grabOffset, -ScrollLength(), 0.0f);
    t.SetLocalPosition(p);
    // Measured from where the content stopped: after hitting an end, moving back moves it at once.
    _grabOffset = x - p.x;
    OnScrollingTick.Raise();
}

void PageScroll::Ended(float x) {
    if (!_touching) return;
    _touching = false;
    const float moved = x - _startX;
    const double elapsed = GetTime().unscaledTime - _startTime;
    // A press and release in one frame has no measurable speed: it settles on the nearest page.
    const double speed = elapsed > 0 ? std::abs(moved) / elapsed : 0;
    int target = 0;
    // A drag of -3 units in 0.1 seconds is 30 units a second, a flick, and goes one page on; a
    // flick to the right goes one back. A slower release rounds position over pitch: x = -24 at
    // pitch 15.5 is about 1.55, so page 2. The target may fall outside the pages here, as
    // MoveToPos clamps it.
    if (speed > kFlickSpeed && moved != 0) {
        target = _currentIndex - (moved > 0 ? 1 : -1);
    } else if (_elements.Offset() != 0) {
        target = static_cast<int>(
            std::lround(std::abs(_content.Get()->GetTransform().LocalPosition().x / _elements.Offset())));
    }
    MoveToPos(target, smoothScrollTime);
}

engine::Tween PageScroll::MoveToPos(int index, float time, std::function<void()> callback) {
    OnStartClosing.Raise(index, time);
    _currentIndex = Clamp(index);
    engine::GameObject* content = _content.Get();
    // Without content or a tween engine the move is immediate, yet the callback and the stop event
    // still run, so whoever waits for them can go on.
    if (!content || !_tweens) {
        MoveToPos(index);
        if (callback) callback();
        OnStopClosing.Raise(index);
        return {};
    }
    const engine::Ref<PageScroll> self(*this);
    _tween = _tweens
                 ->LocalMoveX(content->GetTransform(),
                              -_elements.Offset() * static_cast<float>(_currentIndex), std::max(0.0f, time))
                 .SetEase(moveModel)
                 .OnComplete([self, index, callback = std::move(callback)] {
                     if (PageScroll* s = self.Get()) s->_isScrolling = false;
                     if (callback) callback();
                     // Looked up again because the callback may have destroyed the pager.
                     if (PageScroll* s = self.Get()) s->OnStopClosing.Raise(index);
                 });
    return _tween;
}

void PageScroll::MoveToPos(int index) {
    _currentIndex = Clamp(index);
    _isScrolling = false;
    engine::GameObject* content = _content.Get();
    if (!content) return;
    engine::Vec3 p = content->GetTransform().LocalPosition();
    p.x = -_elements.Offset() * static_cast<float>(_currentIndex);
    content->GetTransform().SetLocalPosition(p);
}

} // namespace frontend
