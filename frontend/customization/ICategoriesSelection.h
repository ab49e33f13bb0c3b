#pragma once
#include "gameplay/cycle/CategoryID.h"

#include <vector>

namespace frontend {

// What the questionnaire tells the category configuration: the favourite categories, the liked activities,
// and the order to build from both (saved by the configuration).
class ICategoriesSelection {
public:
    virtual ~ICategoriesSelection() = default;
    virtual std::vector<gameplay::CategoryID> SelectedCategories() const = 0;
    virtual void SetSelectedCategories(std::vector<gameplay::CategoryID> categories) = 0;
    virtual void SetSelectedActivities(std::vector<gameplay::CategoryID> activities) = 0;
    virtual void ChangeCategoryOrder() = 0;
};

} // namespace frontend
