/*
 * Keeps a choice page's buttons and the list of chosen categories, and picks a random label from
 * them.
 */
#include "frontend/customization/CustomizationChoiceStage.h"

#include "core/utils/Random.h"
#include "frontend/customization/CustomizationCategoryButton.h"

#include <algorithm>

namespace frontend {

void CustomizationChoiceStage::AddButton(CustomizationCategoryButton& button) {
    _buttons.emplace_back(&button);
}

void CustomizationChoiceStage::AddCategory(gameplay::CategoryID id) {
    // A repeated add keeps the first position; removing and adding again moves the id to the end.
    if (std::find(_order.begin(), _order.end(), id) == _order.end()) _order.push_back(id);
}

void CustomizationChoiceStage::RemoveCategory(gameplay::CategoryID id) {
    std::erase(_order, id);
}

std::string CustomizationChoiceStage::GetRandomSign() const {
    std::vector<const CustomizationCategoryButton*> ticked, all;
    for (const auto& b : _buttons) {
        if (!b) continue;
        all.push_back(b.Get());
        if (std::find(_order.begin(), _order.end(), b->CategoryId()) != _order.end())
            ticked.push_back(b.Get());
    }
    // With three buttons and one listed category the pool is that one button; with nothing listed
    // it is all three.
    const auto& pool = ticked.empty() ? all : ticked;
    // Random::Next must not be asked for an index into zero entries.
    if (pool.empty()) return {};
    return pool[static_cast<std::size_t>(core::utils::Random::Next(static_cast<int>(pool.size())))]->Text();
}

} // namespace frontend
