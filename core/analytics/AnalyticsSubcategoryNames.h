#pragma once
#include <array>
#include <string_view>

namespace core {

// The English names of the sub-categories in the levels' screen ids ("Practice-Transport_Sea"). Keyed by
// the number of the category (Animals 1 ... Transport 7), since the category type belongs to the gameplay
// layer above.
struct AnalyticsSubcategoryNames {
    using Names = std::array<std::string_view, 5>; // sub-categories 1 to 5
    static constexpr std::array<Names, 8> SubcategoriesNames{{
        {},                                                       // None
        {"Beasts", "Birds", "Fishes", "Dinosaaurs", "Pets"},      // Animals
        {"Red", "Yellow", "Blue", "Orange", "Green"},             // Colors
        {"One", "Two", "Three", "Four", "Five"},                  // Numbers
        {"Vegetables", "Fruits", "Berries", "Flowers", "Trees"},  // Plants
        {"Builders", "Doctors", "Cooks", "Artists", "Musicians"}, // Professions
        {"Circle", "Square", "Triangle", "Rectangle", "Oval"},    // Shapes
        {"Civil", "Sea", "Air", "Public", "Special"},             // Transport
    }};

    // Empty for a category or sub-category out of range.
    static constexpr std::string_view Get(int categoryId, int subCategory) {
        if (categoryId < 1 || categoryId >= static_cast<int>(SubcategoriesNames.size())) return {};
        if (subCategory < 1 || subCategory > 5) return {};
        return SubcategoriesNames[static_cast<std::size_t>(categoryId)]
                                 [static_cast<std::size_t>(subCategory - 1)];
    }
};

} // namespace core
