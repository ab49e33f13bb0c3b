#pragma once
#include "core/scenes/LevelId.h"
#include "gameplay/cycle/CategoryID.h"

#include <array>
#include <string>
#include <vector>

namespace gameplay {

// One item set: the items of one sub-category in one level scene.
class GameplaySubcategoryItemsConfig {
public:
    // The three fixed lists the red set draws from at each read.
    static const std::array<std::vector<std::string>, 3>& RedLists();

    std::string _name; // "{level}_{category}_{sub-category}"
    core::LevelId LevelId = core::LevelId::Familiarization;
    CategoryID CategoryId = CategoryID::None;
    int SubCategoryId = 1;
    // "{0}" becomes an item name: the resource path of that item's template.
    std::string ResourceLoadPath;
    std::string MainItem;
    // The template path of the level background.
    std::string Background;

    bool IsMainItemExist() const { return !MainItem.empty(); }
    // A copy of the stored list, the caller's to reorder. The red set is the exception: each read gives
    // one of RedLists() chosen at random.
    std::vector<std::string> AdditionalItems() const;
    // The stored list, as authored (also for the red set).
    const std::vector<std::string>& StoredAdditionalItems() const { return _additionalItems; }
    void SetAdditionalItems(std::vector<std::string> items) { _additionalItems = std::move(items); }
    bool IsRedException() const { return CategoryId == CategoryID::Colors && SubCategoryId == 1; }
    // Every name the set can put on screen, once each, sorted: the stored names, the red set's fixed lists
    // and the main item.
    std::vector<std::string> AllNames() const;

    // The path of one item's template.
    std::string ItemPath(const std::string& itemName) const;
    static std::string MakeName(core::LevelId level, CategoryID category, int subCategory);

private:
    std::vector<std::string> _additionalItems;
};

} // namespace gameplay
