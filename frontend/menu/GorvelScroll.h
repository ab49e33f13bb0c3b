#pragma once
#include "core/popups/PopupId.h"
#include "core/popups/PopupManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "gameplay/cycle/CategoryID.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Container;
class GameObject;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {
class CurrentCycle;
class ICategoryOrder;
} // namespace gameplay

namespace frontend {

// The carriage train of the category screen: one carriage per category of the category order, in that
// order, on a paged scroll. It rides in from the right and back out; only while it stands still on screen
// do taps choose a category.
class GorvelScroll : public engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr std::string_view Ride = "Ride";
    static constexpr std::string_view RideBack = "Ride_Back";
    static constexpr float PageOffset = 8.33f;
    static constexpr float ShowTime = 1;
    static constexpr float HideTime = 1;
    static constexpr float HideX = 30;
    // A carriage this near the centre (strictly) is chosen by a tap; one farther away is brought there.
    static constexpr float SelectDistance = 2;
    static constexpr float CentreTime = 0.25f;

    // The popup stack, the learning cycle and the category order (the default order when none is bound).
    void Inject(engine::Container& container);
    void Setup(engine::TweenEngine& tweens, MainMenuGorvelScroll& scroll, engine::Transform& scrollShowWP,
               std::vector<engine::Transform*> waypoints, std::vector<CarriageCategory*> segments,
               engine::Animator* gorvelAnimator);

    void ReorderCategories();
    void ForceShow();
    void Show(Action onComplete);
    void Hide(Action callback);
    void MoveTo(CarriageCategory& carriage);
    void GorvelMoveTo(engine::Vec3 position, float duration, CarriageCategory* carriage);

    bool IsGorvelShowed() const { return isGorvelShowed; }
    MainMenuGorvelScroll* Scroll() const { return _scroll.Get(); }
    std::vector<gameplay::CategoryID> CategoryOrder() const;
    const std::vector<engine::Ref<CarriageCategory>>& Segments() const { return _segments; }

    // Chooses the category: stores it and opens the sub-category choice for it.
    void Select(gameplay::CategoryID category);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ScrollMayMove() const;
    int WaypointIndexOf(const CarriageCategory& carriage) const;
    void SetAnimatorBool(std::string_view name, bool value);
    void OnPopupShow(core::PopupId id);
    void OnPopupClose(core::PopupId id);

    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<core::PopupManager> _popupManager;
    gameplay::CurrentCycle* _currentCycle = nullptr; // application services: they outlive the scene
    const gameplay::ICategoryOrder* _categoriesConfig = nullptr;
    engine::Ref<MainMenuGorvelScroll> _scroll;
    engine::Ref<engine::GameObject> _scrollShowWP;
    std::vector<engine::Ref<engine::GameObject>> _waypoints;
    std::vector<engine::Ref<CarriageCategory>> _segments;
    engine::Ref<engine::Animator> _gorvelAnimator;
    engine::Tween _move;
    bool isGorvelShowed = false;
    engine::Subscription _popupShow, _popupClose;
};

} // namespace frontend
