/*
 * Holds a click subscription just while the component is enabled; when the item reference gives
 * null, OnEnable subscribes to nothing.
 */
#include "core/analytics/AnalyticsButton.h"

#include "engine/input/UIItem.h"

namespace core {

AnalyticsButton::AnalyticsButton(engine::UIItem* uiItem, std::string category, std::vector<std::string> steps)
    : _uiItem(uiItem), _category(std::move(category)), _steps(std::move(steps)) {}

void AnalyticsButton::OnEnable() {
    if (engine::UIItem* item = _uiItem.Get()) _click = item->OnClick.Subscribe([this] { OnClick(); });
}

void AnalyticsButton::OnDisable() {
    _click.Reset();
}

} // namespace core
