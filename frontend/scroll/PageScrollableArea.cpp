/*
 * Holds the page items of a scroll area, moves the area's content to a given page and passes the
 * area's events on to its own listeners. Awake finds the area on the same object; OnEnable
 * subscribes to it and hands it a reference back to this component. Through that reference the
 * area asks for the items, the minimum pin velocity and the sensitivity factor when it settles
 * after a release.
 */
#include "frontend/scroll/PageScrollableArea.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/scroll/ScrollableArea.h"

#include <algorithm>
#include <cmath>

namespace frontend {

int PageScrollableArea::CurrentItemIndex() const {
    ScrollableArea* area = _scrollableArea.Get();
    return area ? area->PageIndex() : -1;
}

void PageScrollableArea::SetMinVelocityForPinElements(float velocity) {
    // The area multiplies this by its momentum gain of 20, so a value of 1 means pins run at 20
    // units a second or faster. Negative input becomes 0, non-finite input 1.
    _minVelocityForPinElements = std::isfinite(velocity) ? std::max(0.0f, velocity) : 1.0f;
}

float PageScrollableArea::SensitivityMultiplier(float /*velocity*/) const {
    return 1;
}

void PageScrollableArea::SetElements(const std::vector<engine::GameObject*>& items, float offset) {
    _items.Set(items, offset, "PageScrollableArea");
    SortItems();
}

void PageScrollableArea::SortItems() {
    ScrollableArea* area = _scrollableArea.Get();
    // While no area is known, the items are laid out along x.
    _items.LayOut(!area || area->scrollAxes == Axes::XAxis);
}

int PageScrollableArea::ClampIndex(int index) const {
    return std::clamp(index, 0, std::max(0, ItemCount() - 1));
}

engine::Tween PageScrollableArea::MoveToPos(int index, float time, std::function<void()> callback) {
    ScrollableArea* area = _scrollableArea.Get();
    engine::GameObject* content = area ? area->ContentContainer() : nullptr;
    // The callback still runs so that its caller is not left waiting, but OnEndScroll is not
    // raised and the returned tween is empty.
    if (!content || !area->Tweens()) {
        if (callback) callback();
        return {};
    }
    // The content moves against the layout of its items: page 2 at a pitch of 15.5 puts it at x =
    // -31.
    const float x = -_items.Offset() * static_cast<float>(ClampIndex(index));
    const engine::Ref<PageScrollableArea> self(*this);
    return area->Tweens()
        ->LocalMoveX(content->GetTransform(), x, std::max(0.0f, time))
        .OnUpdate([self] {
            if (PageScrollableArea* p = self.Get()) p->OnScroll.Raise();
        })
        .OnComplete([self, callback = std::move(callback)] {
            if (PageScrollableArea* p = self.Get()) p->OnEndScroll.Raise();
            if (callback) callback();
        });
}

// Changes just the x of the content's local position and raises no event, unlike the timed
// overload.
void PageScrollableArea::MoveToPos(int index) {
    ScrollableArea* area = _scrollableArea.Get();
    engine::GameObject* content = area ? area->ContentContainer() : nullptr;
    if (!content) return;
    engine::Vec3 p = content->GetTransform().LocalPosition();
    p.x = -_items.Offset() * static_cast<float>(ClampIndex(index));
    content->GetTransform().SetLocalPosition(p);
}

void PageScrollableArea::Awake() {
    if (!_scrollableArea.Get())
        if (auto* area = Owner().GetComponent<ScrollableArea>()) _scrollableArea = *area;
}

void PageScrollableArea::OnEnable() {
    ScrollableArea* area = _scrollableArea.Get();
    if (!area) {
        engine::LogError("SCROLL", "PageScrollableArea on '" + Owner().Name() +
                                       "' has no ScrollableArea on its object");
        return;
    }
    _scroll = area->OnScroll.Subscribe([this](ScrollableArea&) { OnScrollableAreaScroll(); });
    _pageChanged = area->OnPageChanged.Subscribe([this](int page) { OnScrollableAreaPageChanged(page); });
    _pinComplete =
        area->OnPinToPageComplete.Subscribe([this](int page) { OnScrollableAreaPinToPageComplete(page); });
    // Without a background item the start and end of a touch go unreported, while the area's own
    // events are still relayed.
    if (engine::UIItem* item = area->BackgroundItem()) {
        _down = item->OnDown.Subscribe([this] { OnScrollableAreaStartScroll(); });
        _release = item->OnRelease.Subscribe([this] { OnScrollableAreaEndScroll(); });
    }
    // This link turns paging on in the area: its PageIndex stops returning -1, and a swipe's
    // release heads for an item instead of coasting.
    area->_pageScrollableArea = *this;
}

void PageScrollableArea::OnDisable() {
    _scroll.Reset();
    _pageChanged.Reset();
    _pinComplete.Reset();
    _down.Reset();
    _release.Reset();
}

} // namespace frontend
