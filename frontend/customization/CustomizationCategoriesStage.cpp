/*
 * Stores the ticked categories as the selection; without a configuration, accepting does nothing.
 */
#include "frontend/customization/CustomizationCategoriesStage.h"

#include "frontend/customization/ICategoriesSelection.h"

namespace frontend {

void CustomizationCategoriesStage::AcceptCategoriesOrder() {
    if (_categoriesConfig) _categoriesConfig->SetSelectedCategories(_order);
}

} // namespace frontend
