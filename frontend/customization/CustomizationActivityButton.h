#pragma once
#include "frontend/customization/CustomizationCategoryButton.h"

namespace frontend {

// An activity tick: a category tick on the activities page.
class CustomizationActivityButton : public CustomizationCategoryButton {};

} // namespace frontend
