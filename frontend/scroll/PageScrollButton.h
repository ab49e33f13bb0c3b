/*
 * Forwards a button's action to a pager's timed MoveToPos with a stored page index, and does
 * nothing when the pager reference is empty.
 */
#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"
#include "frontend/scroll/PageScroll.h"

namespace frontend {

// A button that settles its pager on one page.
class PageScrollButton : public core::AbstractButton {
public:
    static constexpr float kMoveTime = 0.4f;

    void Setup(PageScroll& pageScroll, int page) {
        _pageScroll = pageScroll;
        _page = page;
    }
    int Page() const { return _page; }

protected:
    void ButtonAction() override {
        // The index is not checked here; the pager clamps it to its pages.
        if (PageScroll* pager = _pageScroll.Get()) pager->MoveToPos(_page, kMoveTime);
    }

private:
    engine::Ref<PageScroll> _pageScroll;
    int _page = 0;
};

} // namespace frontend
