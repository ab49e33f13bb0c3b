#pragma once
#include "gameplay/cycle/CategoryID.h"

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace frontend {

struct SelectSubCategoryTemplates {
    // The popup "Configs/PopupsConfig.json" names for the id SelectSubCategory.
    static constexpr std::string_view PopupPath = "Popups/SelectSubCategory";
    // The content of one category: "Popups/SelectSubCategory/Animals" and so on.
    static std::string VariantPath(gameplay::CategoryID category);

    // The popup and one content template per category. Each of the five buttons shows the picture and the
    // name (in the current language) of its sub-category's lead item from the bound
    // gameplay::GameplayItemsConfig, its number without one, and an advert badge.
    static void Register(engine::World& world);
};

} // namespace frontend
