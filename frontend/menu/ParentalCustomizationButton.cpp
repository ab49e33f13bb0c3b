/*
 * Keeps one switch in step with the category order held by CategoriesConfig. A press changes the
 * config and then rereads the order instead of flipping the local flag, so the tick follows what
 * the config really holds.
 */
#include "frontend/menu/ParentalCustomizationButton.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "frontend/menu/CategoriesConfig.h"

#include <algorithm>

namespace frontend {

void ParentalCustomizationButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _categoriesConfig = container.TryResolve<CategoriesConfig>();
}

void ParentalCustomizationButton::RecalculateState() {
    if (_categoriesConfig) {
        // One local holds the order, so begin and end belong to the same sequence.
        const auto order = _categoriesConfig->CategoryOrder();
        _state = std::find(order.begin(), order.end(), _categoryId) != order.end();
    }
    // Without a config the state stays at its default of false and the tick is hidden.
    if (auto* tick = _enabledObj.Get()) tick->SetActive(_state);
}

void ParentalCustomizationButton::ButtonAction() {
    if (!_categoriesConfig) return;
    if (_state && _categoriesConfig->CategoryOrder().size() == 1) return;
    if (_state)
        _categoriesConfig->DisableCategory(_categoryId);
    else
        _categoriesConfig->EnableCategory(_categoryId);
    RecalculateState();
}

} // namespace frontend
