#pragma once
#include "gameplay/cycle/CategoryID.h"

#include <vector>

namespace gameplay {

// The order in which the categories follow one another: the menu's train and the cycle's move to the next
// category after the last sub-category. The front end's category configuration answers it once it exists.
class ICategoryOrder {
public:
    virtual ~ICategoryOrder() = default;
    // A new list each time; callers may change it freely.
    virtual std::vector<CategoryID> CategoryOrder() const = 0;
};

} // namespace gameplay
