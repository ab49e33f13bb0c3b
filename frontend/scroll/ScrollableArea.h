#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

#include "engine/ui/LayoutContainer.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/Scrollbar.h"

#include <string>

namespace engine {
class InputSystem;
class TweenEngine;
} // namespace engine

namespace frontend {

class PageScrollableArea;

enum class Axes { XAxis = 0, YAxis = 1 };

// A one-axis scroll area: a touch surface (`backgroundUIItem`, set to receive its children's presses) moves
// `contentContainer`. A drag starts once the press travels past a small threshold, stretches like a rubber
// band past the ends, and after the release glides on with the last speed and snaps back into range. While a
// PageScrollableArea is linked, every release glides to the item nearest to where the content would rest.
//
// The offset is the container's local position with x negated; it runs from 0 (start) to
// contentLength - visibleAreaLength (end) along the axis. Value is that offset as a fraction of the span.
// Call Setup before the object is enabled: presses are followed through the input system's per-update event.
class ScrollableArea : public engine::Component {
public:
    static constexpr float SWIPE_SCROLLING_FIRST_SCROLL_THRESHOLD = 0.1f;
    static constexpr float WITHOUT_SCROLLBAR_FIXED_SCROLL_WHEEL_PERCENT = 0.1f;

    void Setup(engine::InputSystem& input, engine::TweenEngine& tweens, engine::GameObject& contentContainer,
               engine::UIItem& backgroundUIItem);

    Axes scrollAxes = Axes::YAxis;
    bool allowSwipeScrolling = true;
    bool allowScrollWheel = true;
    bool useFixedScroll = false;

    engine::Event<int> OnPageChanged;
    engine::Event<int> OnPinToPageComplete;
    engine::Event<ScrollableArea&> OnScroll;
    // Sent at every change of position to the IScrollMessageReceiver components of the message target;
    // empty sends nothing.
    std::string SendMessageOnScrollMethodName;

    // Optional parts, each replaceable at any time (the subscription moves with it); null takes it away.
    // The scrollbar shows the position and moves it; it is shown only while the content is longer than
    // the window. A reshape of the background layout grows or shrinks the window by its change along the
    // axis; a change of the content layout's content makes its size along the axis the content length.
    void SetScrollBar(engine::Scrollbar* scrollBar);
    engine::Scrollbar* ScrollBar() const { return _scrollBar.Get(); }
    void SetBackgroundLayoutItem(engine::LayoutItem* layout);
    void SetContentLayoutContainer(engine::LayoutContainer* layout);
    // The object of the touch surface, whose receivers get the scroll message.
    engine::GameObject* SendMessageTarget() const;
    // For authoring: the extent along the axis of every renderer under the content, in this area's units,
    // made the content length. "Unable to measure content length" (and the length unchanged) when there
    // is none.
    float MeasureContentLength();

    float ContentLength() const { return _contentLength; }
    float VisibleAreaLength() const { return _visibleAreaLength; }
    void SetContentLength(float length) { ChangeLengths(length, _visibleAreaLength); }
    void SetVisibleAreaLength(float length) { ChangeLengths(_contentLength, length); }

    float Value() const;
    // A programmatic move: ends a drag in progress.
    void SetValue(float value);
    void SetScrollPercentWithoutEvent(float value);
    // The current page while paging is on, else -1.
    int PageIndex() const;
    engine::Vec3 ContentContainerOffset() const;
    void SetContentContainerOffset(engine::Vec3 offset);

    bool IsPressed() const { return _isBackgroundButtonDown; }
    bool IsHovered() const { return _isBackgroundButtonOver; }
    bool IsSwiping() const { return _isSwipeScrollingInProgress; }
    float SwipeVelocity() const { return _swipeCurrVelocity; }
    bool IsPinning() const { return _pinToElementTween.IsActive(); }

    PageScrollableArea* GetPageScrollableArea() const { return _pageScrollableArea.Get(); }
    engine::UIItem* BackgroundItem() const { return _background.Get(); }
    engine::GameObject* ContentContainer() const { return _content.Get(); }
    engine::TweenEngine* Tweens() const { return _tweens; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PageScrollableArea;

    void SubscribeParts();
    void ScrollBarMoved();
    void SendScrollMessage();
    void ShowScrollBar();
    void SetScrollBarWithoutEvent(float value);

    void ChangeLengths(float content, float visible);
    void PlaceContent(float offsetAlongAxis);
    float Along(engine::Vec3 v) const { return scrollAxes == Axes::XAxis ? v.x : v.y; }
    void SetAlong(engine::Vec3& v, float value) const { (scrollAxes == Axes::XAxis ? v.x : v.y) = value; }
    float MaxOffset() const { return _contentLength - _visibleAreaLength; }
    float FractionOf(float offsetAlongAxis) const;
    engine::Vec3 PressPoint() const;
    void StopFollowing();

    void BackgroundButtonDown();
    void BackgroundButtonRelease();
    void BackgroundOverUpdate();
    void BackgroundHover(bool over);
    void Wheel();
    void TrackDrag();
    float PredictRest(float p, float v, float dt) const;
    void PinTo(float restingOffset, float speed);
    void RecalculateCurrentPage();
    int NearestItem(float offsetAlongAxis) const;
    int NearestPage() const;
    float OffsetOfItem(int index) const;

    engine::InputSystem* _input = nullptr;
    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::UIItem> _background;
    engine::Ref<PageScrollableArea> _pageScrollableArea;

    float _contentLength = 1;
    float _visibleAreaLength = 1;
    float _percent = 0;
    int _cachedPageIndex = 0;
    bool _pinToElement = false;
    engine::Tween _pinToElementTween;

    bool _isBackgroundButtonDown = false;
    bool _isSwipeScrollingInProgress = false;
    bool _cancelChildrenPending = false;
    bool _isBackgroundButtonOver = false;
    engine::Vec3 _pressStart, _contentStart, _contentDest, _pressPrev;
    float _swipeCurrVelocity = 0;
    float _snapBackVelocity = 0;

    engine::Ref<engine::Scrollbar> _scrollBar;
    engine::Ref<engine::LayoutItem> _backgroundLayoutItem;
    engine::Ref<engine::LayoutContainer> _contentLayoutContainer;

    engine::Subscription _inputUpdated, _wheel, _down, _release, _hoverEnter, _hoverExit;
    engine::Subscription _scrollBarScroll, _backgroundReshape, _contentChange;
};

} // namespace frontend
