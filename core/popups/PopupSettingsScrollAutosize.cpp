/*
 * Feeds a scroll area its content and visible lengths, taken from the height of a laid-out list
 * and the gap between two border objects. SetScroll stores the parts and OnEnable subscribes to
 * the list, so SetScroll has to come first: enabled without a list, the popup hears of no layout
 * until it is enabled again.
 */
#include "core/popups/PopupSettingsScrollAutosize.h"

#include "core/popups/IScrollLengths.h"
#include "core/popups/PopupListLayout.h"

#include <cmath>

namespace core {

void PopupSettingsScrollAutosize::SetScroll(IScrollLengths* scrollableArea, PopupListLayout& listFormater,
                                            engine::GameObject& upperScrollBorder,
                                            engine::GameObject& lowerScrollBorder) {
    _scrollableArea = scrollableArea;
    _listFormater = &listFormater;
    _upperScrollBorder = &upperScrollBorder;
    _lowerScrollBorder = &lowerScrollBorder;
}

void PopupSettingsScrollAutosize::OnEnable() {
    PopupScreenFullscreen::OnEnable();
    if (auto* list = _listFormater.Get()) _rebuilt = list->OnRebuild.Subscribe([this] { RebuildScroll(); });
}

void PopupSettingsScrollAutosize::OnDisable() {
    _rebuilt.Reset();
    PopupScreenFullscreen::OnDisable();
}

void PopupSettingsScrollAutosize::RebuildScroll() {
    auto* list = _listFormater.Get();
    auto* upper = _upperScrollBorder.Get();
    auto* lower = _lowerScrollBorder.Get();
    if (!_scrollableArea || !list || !upper || !lower) return;
    // Only the size of the height counts, plus one unit to spare: -7.05 gives 8.05.
    _scrollableArea->SetContentLength(std::fabs(list->Height()) + 1.0f);
    _scrollableArea->SetVisibleAreaLength(upper->GetTransform().Position().y -
                                          lower->GetTransform().Position().y);
}

} // namespace core
