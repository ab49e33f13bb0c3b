/*
 * Moves the train on and off screen, seats carriages on waypoints by the category order and hands
 * a chosen category to the popup. Setup lays the train out; Start does so again and gives each
 * carriage its link to the train, through which taps arrive. The flag isGorvelShowed tells whether
 * those taps count: Hide and GorvelMoveTo clear it, ForceShow and the end of a ride in set it.
 * Rides share _move, so a new one ends the last. Popup events lock and free the scroll.
 */
#include "frontend/menu/GorvelScroll.h"

#include "core/popups/PopupArgs.h"
#include "core/popups/PopupManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/UIItem.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/cycle/DefaultCategoryOrder.h"

#include <algorithm>
#include <cmath>

namespace frontend {

void GorvelScroll::Inject(engine::Container& container) {
    // Each service is optional: one that is not bound stays null, and the methods using it test
    // for that.
    if (auto* popups = container.TryResolve<core::PopupManager>()) _popupManager = *popups;
    _currentCycle = container.TryResolve<gameplay::CurrentCycle>();
    _categoriesConfig = container.TryResolve<gameplay::ICategoryOrder>();
}

void GorvelScroll::Setup(engine::TweenEngine& tweens, MainMenuGorvelScroll& scroll,
                         engine::Transform& scrollShowWP, std::vector<engine::Transform*> waypoints,
                         std::vector<CarriageCategory*> segments, engine::Animator* gorvelAnimator) {
    _tweens = &tweens;
    _scroll = scroll;
    _scrollShowWP = scrollShowWP.Owner();
    // Null entries are skipped and the indexes close up: if the second of three waypoints is null,
    // the third one seats the second category.
    _waypoints.clear();
    for (engine::Transform* w : waypoints)
        if (w) _waypoints.emplace_back(w->Owner());
    _segments.clear();
    for (CarriageCategory* s : segments)
        if (s) _segments.emplace_back(*s);
    _gorvelAnimator =
        gorvelAnimator ? engine::Ref<engine::Animator>(*gorvelAnimator) : engine::Ref<engine::Animator>();
    // Laid out at once: the menu may place the train on a category before this component starts.
    ReorderCategories();
}

std::vector<gameplay::CategoryID> GorvelScroll::CategoryOrder() const {
    return _categoriesConfig ? _categoriesConfig->CategoryOrder()
                             : gameplay::DefaultCategoryOrder().CategoryOrder();
}

void GorvelScroll::Start() {
    // The menu may already have placed the train on screen (an arrival on the category choice).
    if (MainMenuGorvelScroll* scroll = _scroll.Get(); scroll && !isGorvelShowed)
        scroll->SetIsAvailable(false);
    // The order is read anew, as it may have changed since Setup.
    ReorderCategories();
    const float showX = _scrollShowWP ? _scrollShowWP->GetTransform().Position().x : 0.0f;
    for (auto& segment : _segments)
        if (CarriageCategory* carriage = segment.Get()) carriage->Initialize(*this, showX);
}

void GorvelScroll::OnEnable() {
    // The popup manager must be injected before this runs, or popups will not lock the scroll
    // until the next enabling.
    core::PopupManager* popups = _popupManager.Get();
    if (!popups) return;
    _popupShow = popups->OnPopupShow.Subscribe([this](core::PopupId id) { OnPopupShow(id); });
    _popupClose = popups->OnPopupClose.Subscribe([this](core::PopupId id) { OnPopupClose(id); });
}

void GorvelScroll::OnDisable() {
    _popupShow.Reset();
    _popupClose.Reset();
}

void GorvelScroll::ReorderCategories() {
    const std::vector<gameplay::CategoryID> order = CategoryOrder();
    for (auto& segment : _segments) {
        CarriageCategory* carriage = segment.Get();
        if (!carriage) continue;
        const auto at = std::find(order.begin(), order.end(), carriage->CategoryId());
        const auto index = static_cast<std::size_t>(at - order.begin());
        // A category outside the order, or placed past the last waypoint, has no seat and its
        // carriage is switched off. With 3 waypoints, index 3 is already too far.
        engine::GameObject* waypoint =
            at != order.end() && index < _waypoints.size() ? _waypoints[index].Get() : nullptr;
        if (!waypoint) {
            carriage->Owner().SetActive(false);
            continue;
        }
        carriage->Owner().SetActive(true);
        engine::Transform& t = carriage->GetTransform();
        t.SetParent(&waypoint->GetTransform(), false);
        // Puts the carriage exactly on its waypoint at full size, whatever offset it had before.
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
    }
    std::vector<engine::GameObject*> pages;
    // The shorter list sets the number of pages: 5 categories on 4 waypoints give 4.
    for (std::size_t i = 0; i < order.size() && i < _waypoints.size(); ++i)
        pages.push_back(_waypoints[i].Get());
    MainMenuGorvelScroll* scroll = _scroll.Get();
    if (!scroll) return;
    scroll->SetElements(pages, PageOffset);
    // One page of window over the whole train: a single carriage leaves nothing to drag.
    if (ScrollableArea* area = scroll->GetScrollableArea()) {
        // The lengths follow the order; the train stays on the carriage it shows.
        engine::GameObject* content = area->ContentContainer();
        // Read before the lengths are set and written back after them, so no shift they cause in
        // the content lasts.
        const engine::Vec3 at = content ? content->GetTransform().LocalPosition() : engine::Vec3{};
        area->SetVisibleAreaLength(PageOffset);
        // Two pages give 16.66 of content against a window of 8.33, which leaves one page of
        // travel; no pages count as one, so the length is not zero.
        area->SetContentLength(PageOffset * static_cast<float>(std::max<std::size_t>(pages.size(), 1)));
        if (content) content->GetTransform().SetLocalPosition(at);
    }
}

bool GorvelScroll::ScrollMayMove() const {
    core::PopupManager* popups = _popupManager.Get();
    // A missing popup manager counts as no popup open.
    return CategoryOrder().size() > 1 && !(popups && popups->IsAnyPopupsOpened());
}

void GorvelScroll::ForceShow() {
    // A ride still going would pull the train away from the place set below.
    _move.Kill();
    if (engine::GameObject* show = _scrollShowWP.Get()) {
        engine::Vec3 p = GetTransform().Position();
        p.x = show->GetTransform().Position().x;
        GetTransform().SetPosition(p);
    }
    MainMenuGorvelScroll* scroll = _scroll.Get();
    if (scroll) scroll->SetIsAvailable(ScrollMayMove());
    isGorvelShowed = true;
    // The train counts as shown even without a cycle or a scroll; these serve only to bring the
    // stored choice to the centre.
    if (!_currentCycle || !scroll) return;
    const gameplay::CategoryID selected = _currentCycle->SelectedCategory();
    const std::vector<gameplay::CategoryID> order = CategoryOrder();
    const auto at = std::find(order.begin(), order.end(), selected);
    // The place in the order doubles as the page index, because ReorderCategories seats the
    // carriages by it.
    if (selected != gameplay::CategoryID::None && at != order.end())
        scroll->MoveToCategory(static_cast<int>(at - order.begin()), 0, {});
}

void GorvelScroll::Show(Action onComplete) {
    const float x = _scrollShowWP ? _scrollShowWP->GetTransform().Position().x : 0.0f;
    SetAnimatorBool(Ride, true);
    SetAnimatorBool(RideBack, false);
    // The callback can run long after this call, so it holds a Ref and does nothing if the train
    // is gone by then.
    const engine::Ref<GorvelScroll> self(*this);
    auto arrived = [self, onComplete = std::move(onComplete)] {
        GorvelScroll* s = self.Get();
        if (!s) return;
        if (MainMenuGorvelScroll* scroll = s->_scroll.Get()) scroll->SetIsAvailable(s->ScrollMayMove());
        // Set before onComplete, so the callback finds the train already shown.
        s->isGorvelShowed = true;
        if (onComplete) onComplete();
        s->SetAnimatorBool(Ride, false);
    };
    // Only the newest ride calls back: a ride broken off by another never reports.
    _move.Kill();
    // Without a tween engine there is no ride, and the arrival steps run at once so that a waiting
    // caller still hears back.
    if (!_tweens) return arrived();
    _move = _tweens->MoveX(GetTransform(), x, ShowTime)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete(std::move(arrived));
}

void GorvelScroll::Hide(Action callback) {
    if (MainMenuGorvelScroll* scroll = _scroll.Get()) {
        // The scroll's return gets the same duration as the ride out, so both take equally long.
        scroll->MoveToPos(0, HideTime);
        scroll->SetIsAvailable(false);
    }
    SetAnimatorBool(Ride, false);
    SetAnimatorBool(RideBack, true);
    // Cleared when the ride starts, not when it ends, so taps on carriages riding out are ignored.
    isGorvelShowed = false;
    const engine::Ref<GorvelScroll> self(*this);
    auto left = [self, callback = std::move(callback)] {
        // Unlike in Show, the callback does not depend on the train: it is called even when the
        // Ref comes back empty.
        if (GorvelScroll* s = self.Get()) s->SetAnimatorBool(RideBack, false);
        if (callback) callback();
    };
    _move.Kill();
    if (!_tweens) return left();
    _move = _tweens->MoveX(GetTransform(), HideX, HideTime)
                .SetEase(engine::Ease::Linear)
                .OnComplete(std::move(left));
}

int GorvelScroll::WaypointIndexOf(const CarriageCategory& carriage) const {
    // A carriage is found by its parent, since ReorderCategories hangs it on its waypoint; one
    // that hangs elsewhere gives -1.
    const engine::Transform* parent = carriage.GetTransform().Parent();
    for (std::size_t i = 0; i < _waypoints.size(); ++i)
        if (engine::GameObject* w = _waypoints[i].Get(); w && parent == &w->GetTransform())
            return static_cast<int>(i);
    return -1;
}

void GorvelScroll::MoveTo(CarriageCategory& carriage) {
    if (!isGorvelShowed) return;
    const float x = carriage.GetTransform().Position().x;
    // Both ends are left out: a carriage at 1.9 is chosen at once, one at 2 is scrolled to.
    if (x > -SelectDistance && x < SelectDistance) {
        Select(carriage.CategoryId());
        return;
    }
    // The empty action means that centring chooses nothing by itself; that takes another tap.
    if (MainMenuGorvelScroll* scroll = _scroll.Get())
        scroll->MoveToCategory(WaypointIndexOf(carriage), CentreTime, [] {});
}

void GorvelScroll::GorvelMoveTo(engine::Vec3 position, float duration, CarriageCategory* carriage) {
    // Holds off taps until the move has ended, even if the train was on screen.
    isGorvelShowed = false;
    const engine::Ref<GorvelScroll> self(*this);
    engine::Ref<CarriageCategory> chosen =
        carriage ? engine::Ref<CarriageCategory>(*carriage) : engine::Ref<CarriageCategory>();
    auto arrived = [self, chosen] {
        GorvelScroll* s = self.Get();
        if (!s) return;
        s->isGorvelShowed = true;
        // With no carriage passed, or one gone in the meantime, the move ends without a choice.
        if (CarriageCategory* c = chosen.Get()) s->Select(c->CategoryId());
    };
    _move.Kill();
    if (!_tweens) return arrived();
    // Only x of the position is used, and a negative duration counts as 0.
    _move = _tweens->MoveX(GetTransform(), position.x, std::max(0.0f, duration))
                .SetEase(engine::Ease::InOutSine)
                .OnComplete(std::move(arrived));
}

void GorvelScroll::Select(gameplay::CategoryID category) {
    // Stored before the popup is asked for, so the cycle already holds the new choice when it
    // opens. Without a cycle the popup still gets the category as its argument.
    if (_currentCycle) _currentCycle->SetSelectedCategory(category);
    if (core::PopupManager* popups = _popupManager.Get())
        popups->ShowPopup(core::PopupId::SelectSubCategory, {}, core::PopupArgs(category));
}

void GorvelScroll::SetAnimatorBool(std::string_view name, bool value) {
    if (engine::Animator* animator = _gorvelAnimator.Get()) animator->SetBool(name, value);
}

void GorvelScroll::OnPopupShow(core::PopupId) {
    if (MainMenuGorvelScroll* scroll = _scroll.Get()) scroll->SetIsAvailable(false);
}

void GorvelScroll::OnPopupClose(core::PopupId id) {
    core::PopupManager* popups = _popupManager.Get();
    // The scroll stays locked while another popup is open or the train is away: closing the upper
    // of two popups frees nothing.
    if (!(popups && popups->IsAnyPopupsOpened()) && isGorvelShowed)
        if (MainMenuGorvelScroll* scroll = _scroll.Get()) scroll->SetIsAvailable(CategoryOrder().size() > 1);
    // Done whether or not the train is shown, so an order changed by the time this popup closes is
    // laid out at once.
    if (id == core::PopupId::ParentalCustomization) ReorderCategories();
}

} // namespace frontend
