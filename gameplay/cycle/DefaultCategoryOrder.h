#pragma once
#include "gameplay/cycle/ICategoryOrder.h"

#include <array>

namespace gameplay {

// The order before the parents have said anything about their child.
class DefaultCategoryOrder : public ICategoryOrder {
public:
    static constexpr std::array<CategoryID, 7> Categories{
        CategoryID::Colors, CategoryID::Numbers,   CategoryID::Plants, CategoryID::Professions,
        CategoryID::Shapes, CategoryID::Transport, CategoryID::Animals};

    std::vector<CategoryID> CategoryOrder() const override { return {Categories.begin(), Categories.end()}; }
};

} // namespace gameplay
