#pragma once
#include "frontend/customization/CustomizationCategoriesAcceptButton.h"

namespace frontend {

// The same on the activities page, whose accept builds the category order.
class CustomizationActivityAcceptButton : public CustomizationCategoriesAcceptButton {};

} // namespace frontend
