#pragma once
#include "gameplay/early/Category.h"
#include "gameplay/early/SubCategory.h"

namespace gameplay::early {

// An early cycle holder: it only remembers what was chosen.
class GameCycleController {
public:
    void Initialize() {}
    void SelectCategory(Category category) { _category = category; }
    void SelectSubCategory(SubCategory subCategory) { _subCategory = subCategory; }
    Category SelectedCategory() const { return _category; }
    SubCategory SelectedSubCategory() const { return _subCategory; }

private:
    Category _category = Category::numbers;
    SubCategory _subCategory = SubCategory::numericOne;
};

} // namespace gameplay::early
