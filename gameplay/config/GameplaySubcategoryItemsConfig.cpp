/*
 * Works out which item names a record uses, and builds its resource paths and its label. For a
 * record that IsRedException picks out, three fixed lists come into play: AdditionalItems draws
 * one of them, while AllNames joins them all.
 */
#include "gameplay/config/GameplaySubcategoryItemsConfig.h"

#include "core/utils/ListExtensions.h"

#include <algorithm>
#include <string_view>

namespace gameplay {

const std::array<std::vector<std::string>, 3>& GameplaySubcategoryItemsConfig::RedLists() {
    static const std::array<std::vector<std::string>, 3> lists{{
        {"RedApple", "RedCherry", "RedStrawberry", "RedFireEngine"},
        {"RedStrawberry", "RedFireEngine", "RedTomato", "RedRoseHip"},
        {"RedCherry", "RedRoseHip", "RedPepper", "RedGarnet"},
    }};
    return lists;
}

// For a red exception two calls may return different lists, so a caller that needs one steady set
// must keep the result.
std::vector<std::string> GameplaySubcategoryItemsConfig::AdditionalItems() const {
    if (!IsRedException()) return _additionalItems;
    const auto& lists = RedLists();
    return core::utils::ListExtensions::GetRandomItem(
        std::vector<std::vector<std::string>>(lists.begin(), lists.end()));
}

std::vector<std::string> GameplaySubcategoryItemsConfig::AllNames() const {
    std::vector<std::string> names = _additionalItems;
    if (IsRedException())
        for (const auto& list : RedLists())
            names.insert(names.end(), list.begin(), list.end());
    if (IsMainItemExist()) names.push_back(MainItem);
    // std::unique drops only neighbouring equals, so the sort must come first. The three red lists
    // alone give 12 names, of which 8 remain.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string GameplaySubcategoryItemsConfig::ItemPath(const std::string& itemName) const {
    std::string path = ResourceLoadPath;
    constexpr std::string_view slot = "{0}";
    // The search resumes behind the inserted name, so a name that itself holds the slot cannot
    // loop forever. "Items/{0}/{0}" with "Cat" becomes "Items/Cat/{0}", then "Items/Cat/Cat".
    for (auto at = path.find(slot); at != std::string::npos; at = path.find(slot, at + itemName.size()))
        path.replace(at, slot.size(), itemName);
    return path;
}

std::string GameplaySubcategoryItemsConfig::MakeName(core::LevelId level, CategoryID category,
                                                     int subCategory) {
    return std::string(core::LevelName(level)) + "_" + std::string(core::utils::EnumName(category)) + "_" +
           std::to_string(subCategory);
}

} // namespace gameplay
