/*
 * Lays the activity buttons out on the page's waypoints and passes the accepted answers on.
 * Enabling the page reorders it, so it follows the categories selected by then. Accepting stores
 * the ticked activities and then has the category order changed.
 */
#include "frontend/customization/CustomizationActivityStage.h"

#include "core/utils/ListExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "frontend/customization/CustomizationCategoryButton.h"
#include "frontend/customization/ICategoriesSelection.h"
#include "gameplay/cycle/DefaultCategoryOrder.h"

#include <algorithm>

namespace frontend {

void CustomizationActivityStage::SetWaypoints(std::vector<engine::Transform*> waypoints) {
    _waypoints.clear();
    for (engine::Transform* w : waypoints)
        _waypoints.emplace_back(w ? &w->Owner() : nullptr);
}

void CustomizationActivityStage::ReorderActivities() {
    std::vector<gameplay::CategoryID> order;
    if (_categoriesConfig) order = _categoriesConfig->SelectedCategories();
    std::vector<gameplay::CategoryID> rest;
    // If the defaults are A, B, C, D and C was selected, rest holds A, B, D; after the shuffle the
    // page shows C first and those three in random order.
    for (gameplay::CategoryID id : gameplay::DefaultCategoryOrder::Categories)
        if (std::find(order.begin(), order.end(), id) == order.end()) rest.push_back(id);
    core::utils::ListExtensions::Shuffle(rest);
    order.insert(order.end(), rest.begin(), rest.end());
    _displayOrder = order;
    for (const auto& button : _buttons) {
        if (!button) continue;
        const auto at = std::find(order.begin(), order.end(), button->CategoryId());
        // The place in the order is also the waypoint index: the third category goes to
        // _waypoints[2].
        const auto index = static_cast<std::size_t>(at - order.begin());
        if (at == order.end() || index >= _waypoints.size() || !_waypoints[index]) {
            engine::LogWarning("Customization", "an activity has no place on its page; it stays where it is");
            continue;
        }
        button->GetTransform().SetParent(&_waypoints[index]->GetTransform(), false);
        button->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void CustomizationActivityStage::AcceptCategoriesOrder() {
    if (!_categoriesConfig) {
        engine::LogWarning("Customization", "no category configuration: the answers do not change the order");
        return;
    }
    // Set first, so the new activities are in the configuration when the order is changed.
    _categoriesConfig->SetSelectedActivities(_order);
    _categoriesConfig->ChangeCategoryOrder();
}

} // namespace frontend
