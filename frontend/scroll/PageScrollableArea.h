#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/tween/Tween.h"
#include "frontend/scroll/PagedItems.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace frontend {

class ScrollableArea;

// Paging for the ScrollableArea on the same object: items laid out every `offset` units along the area's
// axis; after each release the area glides to the item nearest to where the content would have come to
// rest. Relays the area's events while enabled; the link to the area stays when it is disabled.
class PageScrollableArea : public engine::Component {
public:
    static constexpr float kDefaultOffset = 15.5f;

    engine::Event<> OnStartScrolling;
    engine::Event<> OnScroll;
    engine::Event<> OnEndScroll;
    engine::Event<int> OnPageChanged;
    engine::Event<int> OnPinToPageComplete;

    ScrollableArea* GetScrollableArea() const { return _scrollableArea.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& Items() const { return _items.Items(); }
    int ItemCount() const { return _items.Count(); }
    engine::GameObject* ItemAt(int index) const { return _items.At(index); }
    float Offset() const { return _items.Offset(); }
    // The area's page, or -1 while paging is off.
    int CurrentItemIndex() const;
    float MinVelocityForPinElements() const { return _minVelocityForPinElements; }
    void SetMinVelocityForPinElements(float velocity);

    // Replaces the items and the pitch and lays them out.
    void SetElements(const std::vector<engine::GameObject*>& items, float offset);
    // Tweens the content along x to the page (clamped to the items), then OnEndScroll and the callback.
    engine::Tween MoveToPos(int index, float time, std::function<void()> callback = {});
    // Jumps there.
    void MoveToPos(int index);

    // A factor on the predicted glide of a release at this velocity.
    virtual float SensitivityMultiplier(float velocity) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnScrollableAreaScroll() { OnScroll.Raise(); }
    virtual void OnScrollableAreaStartScroll() { OnStartScrolling.Raise(); }
    virtual void OnScrollableAreaEndScroll() { OnEndScroll.Raise(); }
    virtual void OnScrollableAreaPageChanged(int page) { OnPageChanged.Raise(page); }
    virtual void OnScrollableAreaPinToPageComplete(int page) { OnPinToPageComplete.Raise(page); }

private:
    void SortItems();
    int ClampIndex(int index) const;

    engine::Ref<ScrollableArea> _scrollableArea;
    PagedItems _items{kDefaultOffset};
    float _minVelocityForPinElements = 1;
    engine::Subscription _scroll, _pageChanged, _pinComplete, _down, _release;
};

} // namespace frontend
