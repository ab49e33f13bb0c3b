/*
 * Scrolls a content object behind a visible window and keeps a scroll fraction, the content's
 * position and an optional scrollbar in step. Input comes from drags on the background item, the
 * wheel during a hover, the scrollbar, or code that sets the value. While a press or the motion
 * after it lasts, a handler run at input updates follows the finger, then applies momentum or
 * snap-back, or, with a paging component linked, starts a tween to an item. Offsets along the axis
 * run from 0 at the start to MaxOffset() at the end.
 */
#include "frontend/scroll/ScrollableArea.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/scroll/IScrollMessageReceiver.h"
#include "frontend/scroll/PageScrollableArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace frontend {

namespace {

// Turns a swipe velocity, which is the distance moved between input updates, into units a second:
// a last drag step of 0.5 units coasts at 10 units a second.
constexpr float kMomentumGain = 20;
constexpr float kMomentumDecay = 2.5f;
constexpr double kSnapBackTime = 0.05;
// A resting point is found by stepping the decay; it falls below any threshold in far fewer steps, so this
// only stops a degenerate threshold (a zero-length window) from spinning.
constexpr int kMaxPredictionSteps = 10000;

// Takes dt × 2.5 of the velocity away: at dt 0.02 that is 5%, so 1 becomes 0.95. The clamp keeps a
// long frame from reversing the direction; half a second gives exactly 0.
float Decay(float v, float dt) {
    const float t = std::clamp(dt * kMomentumDecay, 0.0f, 1.0f);
    return v + (0 - v) * t;
}

// Critically damped approach of `current` to `target`; `velocity` carries the state between steps.
float SmoothDamp(float current, float target, float& velocity, double smoothTime, double dt) {
    // smoothTime must be above zero. The factor e approximates exp(-x) and stays between 0 and 1
    // for long frames too, so a large dt does not make the step blow up. With smoothTime 0.05 and
    // dt 0.02, omega is 40, x is 0.8 and e about 0.45.
    const double omega = 2.0 / smoothTime;
    const double x = omega * dt;
    const double e = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double change = current - target;
    const double temp = (velocity + omega * change) * dt;
    velocity = static_cast<float>((velocity - omega * temp) * e);
    double out = target + (change + temp) * e;
    // Never past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return static_cast<float>(out);
}

} // namespace

void ScrollableArea::Setup(engine::InputSystem& input, engine::TweenEngine& tweens,
                           engine::GameObject& contentContainer, engine::UIItem& backgroundUIItem) {
    const bool wasOn = IsActiveAndEnabled();
    // Handlers have to leave the old background item before it is replaced; this also drops a
    // press or swipe in progress.
    if (wasOn) OnDisable();
    _input = &input;
    _tweens = &tweens;
    _content = contentContainer;
    _background = backgroundUIItem;
    // A drag may begin on an item inside the area, so the background has to hear that press too;
    // TrackDrag cancels the item's press once the drag becomes a swipe.
    backgroundUIItem.SetReceivesChildPresses(true);
    if (wasOn) OnEnable();
}

void ScrollableArea::Start() {
    ShowScrollBar();
}

void ScrollableArea::OnEnable() {
    // Scrollbar and layout links do not depend on a background item, so they are made before the
    // early return.
    SubscribeParts();
    engine::UIItem* item = _background.Get();
    if (!item) return;
    _down = item->OnDown.Subscribe([this] { BackgroundButtonDown(); });
    _release = item->OnRelease.Subscribe([this] { BackgroundButtonRelease(); });
    _hoverEnter = item->OnHoverEnter.Subscribe([this] { BackgroundHover(true); });
    _hoverExit = item->OnHoverExit.Subscribe([this] { BackgroundHover(false); });
}

void ScrollableArea::OnDisable() {
    _down.Reset();
    _release.Reset();
    _hoverEnter.Reset();
    _hoverExit.Reset();
    _scrollBarScroll.Reset();
    _backgroundReshape.Reset();
    _contentChange.Reset();
    _inputUpdated.Reset();
    _wheel.Reset();
    // The press state goes with the subscriptions. If it stayed set, the next press after enabling
    // would take the update handler for already subscribed and the content would not follow.
    _isBackgroundButtonOver = false;
    _isBackgroundButtonDown = false;
    _isSwipeScrollingInProgress = false;
    _cancelChildrenPending = false;
    _swipeCurrVelocity = 0;
}

float ScrollableArea::Value() const {
    // The stored fraction can lie outside 0 to 1 while a drag pulls the content past an end;
    // callers get it clamped.
    return std::clamp(_percent, 0.0f, 1.0f);
}

void ScrollableArea::SetValue(float value) {
    value = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
    // The new fraction is stored before the event goes out. A listener may call SetValue again,
    // which is why the lines after this block read the stored fraction and not the argument.
    if (value != _percent) {
        _percent = value;
        OnScroll.Raise(*this);
        // A value set from elsewhere ends a drag or glide, which would otherwise write its own
        // position over it at the next update.
        if (_isBackgroundButtonDown || _isSwipeScrollingInProgress) StopFollowing();
        SendScrollMessage();
    }
    SetScrollBarWithoutEvent(_percent);
    // Runs even when the fraction is unchanged: at the end of the range the fraction stays 1 when
    // MaxOffset() drops from 40 to 20, yet the content has to move from 40 to 20.
    PlaceContent(std::max(0.0f, Value() * MaxOffset()));
}

// Places the content as SetValue does, but raises no event, sends no message and leaves a drag or
// glide running.
void ScrollableArea::SetScrollPercentWithoutEvent(float value) {
    _percent = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
    SetScrollBarWithoutEvent(_percent);
    PlaceContent(std::max(0.0f, Value() * MaxOffset()));
}

void ScrollableArea::SetScrollBarWithoutEvent(float value) {
    if (engine::Scrollbar* bar = _scrollBar.Get()) bar->SetValueWithoutEvent(value);
}

void ScrollableArea::SetScrollBar(engine::Scrollbar* scrollBar) {
    // Has to come first: SubscribeParts skips a link that is still active, which would leave the
    // handler on the old scrollbar. The two layout setters follow the same order.
    _scrollBarScroll.Reset();
    _scrollBar = scrollBar ? engine::Ref<engine::Scrollbar>(*scrollBar) : engine::Ref<engine::Scrollbar>();
    if (IsActiveAndEnabled()) SubscribeParts();
    ShowScrollBar();
    SetScrollBarWithoutEvent(_percent);
}

void ScrollableArea::SetBackgroundLayoutItem(engine::LayoutItem* layout) {
    _backgroundReshape.Reset();
    _backgroundLayoutItem =
        layout ? engine::Ref<engine::LayoutItem>(*layout) : engine::Ref<engine::LayoutItem>();
    if (IsActiveAndEnabled()) SubscribeParts();
}

void ScrollableArea::SetContentLayoutContainer(engine::LayoutContainer* layout) {
    _contentChange.Reset();
    _contentLayoutContainer =
        layout ? engine::Ref<engine::LayoutContainer>(*layout) : engine::Ref<engine::LayoutContainer>();
    if (IsActiveAndEnabled()) SubscribeParts();
}

// Can be called repeatedly: a link is made when its part exists and is not linked yet, so OnEnable
// and the setters share this method.
void ScrollableArea::SubscribeParts() {
    if (engine::Scrollbar* bar = _scrollBar.Get(); bar && !_scrollBarScroll.Active())
        _scrollBarScroll = bar->OnScroll.Subscribe([this](engine::Scrollbar&) { ScrollBarMoved(); });
    if (engine::LayoutItem* layout = _backgroundLayoutItem.Get(); layout && !_backgroundReshape.Active())
        _backgroundReshape = layout->OnReshape.Subscribe([this](engine::Vec2 dMin, engine::Vec2 dMax) {
            // The growth is the difference between the two corners' moves: a right edge moved by 3
            // and a left edge by -1 widen the window by 4.
            const engine::Vec3 change{dMax.x - dMin.x, dMax.y - dMin.y, 0};
            ChangeLengths(_contentLength, _visibleAreaLength + Along(change));
        });
    if (engine::LayoutContainer* layout = _contentLayoutContainer.Get(); layout && !_contentChange.Active())
        _contentChange = layout->OnChangeContent.Subscribe([this] {
            if (engine::LayoutContainer* l = _contentLayoutContainer.Get()) {
                const engine::Vec2 size = l->Size();
                ChangeLengths(Along({size.x, size.y, 0}), _visibleAreaLength);
            }
        });
}

void ScrollableArea::ScrollBarMoved() {
    engine::Scrollbar* bar = _scrollBar.Get();
    if (!bar) return;
    // The bar takes over: a swipe in progress ends, a press is let go.
    _isSwipeScrollingInProgress = false;
    // With the swipe flag already cleared, the release does not return early as it would for a
    // swipe; it goes on to zero the velocity.
    if (_isBackgroundButtonDown) BackgroundButtonRelease();
    _inputUpdated.Reset();
    SetValue(bar->Value());
}

void ScrollableArea::ShowScrollBar() {
    if (engine::Scrollbar* bar = _scrollBar.Get()) bar->SetShown(_contentLength > _visibleAreaLength);
}

engine::GameObject* ScrollableArea::SendMessageTarget() const {
    engine::UIItem* item = _background.Get();
    return item ? &item->Owner() : nullptr;
}

void ScrollableArea::SendScrollMessage() {
    if (SendMessageOnScrollMethodName.empty()) return;
    engine::GameObject* target = SendMessageTarget();
    if (!target) return;
    // A copy of the name: a receiver may change it.
    const std::string method = SendMessageOnScrollMethodName;
    // A receiver may destroy this area, so the loop tests the reference before it touches the next
    // component.
    const engine::Ref<ScrollableArea> self(*this);
    for (auto* component : target->GetComponents<engine::Component>()) {
        if (!self) return;
        if (auto* receiver = dynamic_cast<IScrollMessageReceiver*>(component))
            receiver->OnScrollMessage(method, *this);
    }
}

float ScrollableArea::MeasureContentLength() {
    engine::GameObject* content = _content.Get();
    bool any = false;
    float low = 0, high = 0;
    if (content)
        for (auto* renderer : content->GetComponentsInChildren<engine::Renderer>(true)) {
            const engine::Rect r = renderer->Bounds();
            // A renderer without extent would otherwise stretch the span to wherever it happens to
            // stand.
            if (!(r.width > 0 || r.height > 0)) continue;
            // The world rect's corners in this area's units, along the axis.
            for (const engine::Vec3 corner :
                 {engine::Vec3{r.x, r.y, 0}, engine::Vec3{r.x + r.width, r.y + r.height, 0}}) {
                // The span covers gaps between renderers as well: extents of -2 to 3 and 8 to 10
                // measure 12.
                const float along = Along(GetTransform().InverseTransformPoint(corner));
                low = any ? std::min(low, along) : along;
                high = any ? std::max(high, along) : along;
                any = true;
            }
        }
    // With nothing to measure, the length set before stays in force and is returned.
    if (!any) {
        engine::LogError("SCROLL", "Unable to measure content length");
        return _contentLength;
    }
    ChangeLengths(high - low, _visibleAreaLength);
    return _contentLength;
}

int ScrollableArea::PageIndex() const {
    return _pageScrollableArea.Get() ? _cachedPageIndex : -1;
}

engine::Vec3 ScrollableArea::ContentContainerOffset() const {
    engine::GameObject* content = _content.Get();
    if (!content) return {};
    engine::Vec3 p = content->GetTransform().LocalPosition();
    // x is negated so that the offset grows as the content moves left, while y is taken as it is:
    // a local position of (-12, 5) reads as (12, 5). SetContentContainerOffset undoes this, and
    // the two must stay in step.
    p.x = -p.x;
    return p;
}

void ScrollableArea::SetContentContainerOffset(engine::Vec3 offset) {
    engine::GameObject* content = _content.Get();
    if (!content) return;
    offset.x = -offset.x;
    content->GetTransform().SetLocalPosition(offset);
}

void ScrollableArea::PlaceContent(float offsetAlongAxis) {
    // Starting from the current offset keeps the content's coordinates on the other axes.
    engine::Vec3 offset = ContentContainerOffset();
    SetAlong(offset, offsetAlongAxis);
    SetContentContainerOffset(offset);
}

void ScrollableArea::ChangeLengths(float content, float visible) {
    if (!std::isfinite(content) || !std::isfinite(visible)) return;
    const float newSpan = content - visible;
    // Keeps the content where it stands while the range changes: offset 20 in a range of 40
    // becomes 20 / 80 = 0.25 when the range grows to 80. MaxOffset() has to be read before the new
    // lengths are stored. SetValue clamps the result if the old offset no longer fits.
    const float value = newSpan != 0 ? MaxOffset() * Value() / newSpan : 0.0f;
    _contentLength = content;
    _visibleAreaLength = visible;
    ShowScrollBar();
    SetValue(value);
}

float ScrollableArea::FractionOf(float offsetAlongAxis) const {
    const float max = MaxOffset();
    // When the content fits the window the range is zero or negative, and the fraction is 0
    // instead of a meaningless quotient.
    return max > std::numeric_limits<float>::min() ? offsetAlongAxis / max : 0.0f;
}

engine::Vec3 ScrollableArea::PressPoint() const {
    engine::UIItem* item = _background.Get();
    return item ? GetTransform().InverseTransformPoint(item->PointerWorldPosition()) : engine::Vec3{};
}

void ScrollableArea::StopFollowing() {
    _inputUpdated.Reset();
    _isBackgroundButtonDown = false;
    _isSwipeScrollingInProgress = false;
    _cancelChildrenPending = false;
}

void ScrollableArea::BackgroundButtonDown() {
    if (!allowSwipeScrolling || _contentLength <= _visibleAreaLength || !_input) return;
    // A press that catches a moving swipe finds the update handler still subscribed.
    if (!_isBackgroundButtonDown && !_isSwipeScrollingInProgress)
        _inputUpdated = _input->InputUpdated.Subscribe([this] { BackgroundOverUpdate(); });
    _pressStart = _pressPrev = PressPoint();
    // Both start from where the content is now, so a drag that catches it in motion continues from
    // that spot.
    _contentStart = _contentDest = ContentContainerOffset();
    _isBackgroundButtonDown = true;
    // A touch that stops a glide does not click the item under it.
    _cancelChildrenPending = _swipeCurrVelocity != 0;
    _pinToElementTween.Kill();
    _pinToElementTween = {};
    // Notes that this touch still owes a move to an item; the release or the update handler clears
    // it on starting one.
    if (_pageScrollableArea.Get()) _pinToElement = true;
    // Cleared last, since the check for a stopped glide above reads it.
    _swipeCurrVelocity = 0;
}

void ScrollableArea::BackgroundButtonRelease() {
    if (!allowSwipeScrolling || !_isBackgroundButtonDown) return;
    if (!_isSwipeScrollingInProgress) _inputUpdated.Reset();
    _isBackgroundButtonDown = false;
    _cancelChildrenPending = false;
    // A swipe outlives the finger: the update handler stays subscribed and takes care of momentum,
    // snap-back and paging.
    if (_isSwipeScrollingInProgress) return;
    _swipeCurrVelocity = 0;
    // Covers a press that did not become a swipe. Such a touch may have stopped a glide between
    // two pages, and without this the content would stay there.
    if (useFixedScroll && _pinToElement && _pageScrollableArea.Get()) {
        const float p = Along(_contentDest);
        PageScrollableArea* pages = _pageScrollableArea.Get();
        PinTo(p, kMomentumGain * pages->MinVelocityForPinElements());
        _pinToElement = false;
    }
}

void ScrollableArea::BackgroundHover(bool over) {
    _isBackgroundButtonOver = over;
    if (over && allowScrollWheel && _input)
        _wheel = _input->InputUpdated.Subscribe([this] { Wheel(); });
    else
        _wheel.Reset();
}

void ScrollableArea::Wheel() {
    const float delta = _input ? _input->WheelDelta() : 0.0f;
    if (!allowScrollWheel || !(delta != 0) || !std::isfinite(delta)) return;
    // Away from the user moves back toward the start; with a scrollbar, by its own step.
    if (engine::Scrollbar* bar = _scrollBar.Get()) {
        if (delta > 0)
            bar->ScrollUpFixed();
        else
            bar->ScrollDownFixed();
        return;
    }
    SetValue(Value() + (delta > 0 ? -WITHOUT_SCROLLBAR_FIXED_SCROLL_WHEEL_PERCENT
                                  : WITHOUT_SCROLLBAR_FIXED_SCROLL_WHEEL_PERCENT));
}

void ScrollableArea::TrackDrag() {
    const engine::Vec3 current = PressPoint();
    const engine::Vec3 d = current - _pressStart;
    float move = 0;
    if (scrollAxes == Axes::XAxis) {
        // A finger moving left by 3 advances the offset by 3; on the other axis moving up advances
        // it.
        move = -d.x;
        // This is a distance between updates, not a rate per second; a finger held still during a
        // swipe brings it to 0, so the release has no momentum. Until the swipe starts, _pressPrev
        // stays at the press point and the value covers the whole move so far.
        _swipeCurrVelocity = -(current.x - _pressPrev.x);
    } else {
        move = d.y;
        _swipeCurrVelocity = current.y - _pressPrev.y;
    }
    // Below the threshold the press stays with the item under it, so a tap that slips a little can
    // still click.
    if (!_isSwipeScrollingInProgress && std::abs(move) > SWIPE_SCROLLING_FIRST_SCROLL_THRESHOLD) {
        _isSwipeScrollingInProgress = true;
        if (engine::UIItem* item = _background.Get()) item->CancelChildPresses();
    }
    if (_isSwipeScrollingInProgress) {
        _contentDest = ContentContainerOffset();
        // Computed from the start of the press, not added up per update, so the correction applied
        // past an end does not accumulate.
        SetAlong(_contentDest, Along(_contentStart) + move);
        _pressPrev = current;
    }
}

// Runs at input updates from a press until the motion after it ends. With the finger down it
// places the content at the dragged offset. After the release it leaves the content to a running
// pin, snaps back from beyond an end, stops, coasts, or starts a pin, tested in that order. The
// cases that do not return share the tail, which stores the fraction, places the content and tells
// listeners.
void ScrollableArea::BackgroundOverUpdate() {
    if (_cancelChildrenPending) {
        _cancelChildrenPending = false;
        if (engine::UIItem* item = _background.Get()) item->CancelChildPresses();
    }
    if (_isBackgroundButtonDown) TrackDrag();
    if (!_isSwipeScrollingInProgress) return;

    const float max = MaxOffset();
    const float visible = _visibleAreaLength;
    float p = Along(_contentDest);
    float fraction = 0;
    if (_isBackgroundButtonDown) {
        // Past an end the overshoot is shortened a little: with a window of 10, an offset of -4
        // becomes -4 + 0.4 / 2 = -3.8. Fixed scrolling stops at the end, and so does a window
        // without length, which could not be divided by.
        if (p < 0) {
            p = useFixedScroll || visible <= 0 ? 0 : std::min(0.0f, p + (-p / visible) / 2);
        } else if (p > max) {
            p = useFixedScroll || visible <= 0 ? max : std::max(max, p - (p - max) / visible / 2);
        }
        SetAlong(_contentDest, p);
        fraction = FractionOf(p);
        RecalculateCurrentPage();
    } else {
        const float dt = static_cast<float>(GetTime().unscaledDeltaTime);
        const float threshold = visible * 0.001f;
        PageScrollableArea* pages = _pageScrollableArea.Get();
        if (IsPinning()) {
            // The glide owns the content now (its item may lie past an end: no snap back against it).
            StopFollowing();
            return;
        }
        if (p < 0 || p > max) {
            const float end = p < 0 ? 0 : max;
            p = SmoothDamp(p, end, _snapBackVelocity, kSnapBackTime, dt);
            // Once slow enough, a thousandth of the window's length, the content is put exactly on
            // the end. The next update then finds it in range without velocity and stops, or
            // starts the pin still owed.
            if (std::abs(_snapBackVelocity) < threshold) {
                p = end;
                _snapBackVelocity = 0;
            }
            _swipeCurrVelocity = 0;
        } else if (_swipeCurrVelocity == 0 && !(pages && _pinToElement)) {
            StopFollowing();
            return;
        } else if (!pages) {
            // A velocity of 0.5 at dt 0.02 moves the content 0.2 units and decays to 0.475. Below
            // the threshold it is set to 0, so the next update can stop instead of creeping on.
            p += _swipeCurrVelocity * dt * kMomentumGain;
            _swipeCurrVelocity = std::abs(_swipeCurrVelocity) > threshold ? Decay(_swipeCurrVelocity, dt) : 0;
        } else {
            const float v = _swipeCurrVelocity;
            // With paging the content does not coast: the place where coasting would end is worked
            // out at once and the nearest item to it becomes the target. A release without
            // velocity predicts p itself.
            const float q = PredictRest(p, v, dt);
            // The larger of the two velocities keeps a slow release from crawling: 0.5 against a
            // minimum of 1 gives 20 units a second.
            PinTo(q, kMomentumGain * std::max(std::abs(v), pages->MinVelocityForPinElements()));
            _swipeCurrVelocity = 0;
            _pinToElement = false;
        }
        if (useFixedScroll) {
            const float clamped = std::clamp(p, 0.0f, std::max(0.0f, max));
            // Momentum left over at an end would push against the clamp at later updates.
            if (clamped != p) _swipeCurrVelocity = 0;
            p = clamped;
        }
        SetAlong(_contentDest, p);
        fraction = FractionOf(p);
        if (IsPinning()) return; // the glide places the content
    }
    if (fraction != _percent) {
        _percent = fraction;
        // Here the content moves before the event goes out, the reverse of SetValue, so listeners
        // find it in its new place.
        PlaceContent(Along(_contentDest));
        OnScroll.Raise(*this);
        SendScrollMessage();
    }
    // Read back from the content, since a listener may have moved it during the event.
    SetScrollBarWithoutEvent(FractionOf(Along(ContentContainerOffset())));
}

// Replays the momentum steps with one fixed dt until the velocity falls below the threshold,
// scaled by the paging component's sensitivity. A velocity of 0.5 at dt 0.02 first adds 0.2, and
// with 5% lost a step the total approaches 4 units beyond p. A paging component must be linked,
// which the caller has checked.
float ScrollableArea::PredictRest(float p, float v, float dt) const {
    // Without time passing the content would not move: it rests where it is.
    if (!(dt > 0) || !std::isfinite(v)) return p;
    const float threshold = _visibleAreaLength * 0.001f;
    const float gain = kMomentumGain * _pageScrollableArea.Get()->SensitivityMultiplier(v);
    float q = p;
    float w = v;
    for (int i = 0; i < kMaxPredictionSteps && std::abs(w) > threshold; ++i) {
        q += w * dt * gain;
        w = Decay(w, dt);
    }
    return q;
}

float ScrollableArea::OffsetOfItem(int index) const {
    PageScrollableArea* pages = _pageScrollableArea.Get();
    engine::GameObject* item = pages ? pages->ItemAt(index) : nullptr;
    // 0 is also a valid offset, so NearestItem makes sure the item exists before it asks.
    if (!item) return 0;
    // The offset that brings the item to the container's origin: the negated item position, x negated back.
    engine::Vec3 offset = item->GetTransform().LocalPosition() * -1.0f;
    offset.x = -offset.x;
    return Along(offset);
}

int ScrollableArea::NearestItem(float offsetAlongAxis) const {
    PageScrollableArea* pages = _pageScrollableArea.Get();
    if (!pages) return -1;
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < pages->ItemCount(); ++i) {
        if (!pages->ItemAt(i)) continue;
        const float distance = std::abs(OffsetOfItem(i) - offsetAlongAxis);
        // The strict comparison gives a tie to the lower index: 7.75 lies halfway between items at
        // 0 and 15.5 and picks item 0. Without a usable item the result is -1.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Unlike NearestItem, which takes an offset that may be a prediction, this measures from where the
// content stands now, and by full distance instead of along one axis.
int ScrollableArea::NearestPage() const {
    PageScrollableArea* pages = _pageScrollableArea.Get();
    engine::GameObject* content = _content.Get();
    if (!pages || !content) return -1;
    const engine::Vec3 at = content->GetTransform().LocalPosition();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < pages->ItemCount(); ++i) {
        engine::GameObject* item = pages->ItemAt(i);
        if (!item) continue;
        const float distance = (item->GetTransform().LocalPosition() * -1.0f - at).Length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void ScrollableArea::RecalculateCurrentPage() {
    const int page = NearestPage();
    // Staying on the same page raises nothing, and finding no page keeps the last one.
    if (page < 0 || page == _cachedPageIndex) return;
    _cachedPageIndex = page;
    OnPageChanged.Raise(page);
}

void ScrollableArea::PinTo(float restingOffset, float speed) {
    const int item = NearestItem(restingOffset);
    // Returning before the kill leaves a running pin alone when there is no new target.
    if (item < 0 || !_tweens) return;
    _pinToElementTween.Kill();
    _pinToElementTween = {};
    const float from = Along(_contentDest);
    const float to = OffsetOfItem(item);
    const engine::Ref<ScrollableArea> self(*this);
    // The update handler stops following while a pin runs, so the setter does its work: fraction,
    // content, events, scrollbar and page. The duration follows from the distance: 31 units at a
    // speed of 20 take 1.55 seconds.
    _pinToElementTween = _tweens
                             ->To(
                                 *this, [from] { return from; },
                                 [this](float value) {
                                     SetAlong(_contentDest, value);
                                     _percent = FractionOf(value);
                                     PlaceContent(value);
                                     OnScroll.Raise(*this);
                                     SendScrollMessage();
                                     SetScrollBarWithoutEvent(_percent);
                                     RecalculateCurrentPage();
                                 },
                                 to, speed)
                             .SetSpeedBased()
                             .OnComplete([self] {
                                 ScrollableArea* area = self.Get();
                                 if (!area) return;
                                 // Cleared before the event, so that a listener that starts
                                 // another pin does not have its tween wiped here.
                                 area->_pinToElementTween = {};
                                 area->OnPinToPageComplete.Raise(area->_cachedPageIndex);
                             });
}

} // namespace frontend
