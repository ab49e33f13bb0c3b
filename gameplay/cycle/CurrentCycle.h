#pragma once
#include "core/scenes/LevelId.h"
#include "core/settings/SerializedPrefsInt.h"
#include "gameplay/cycle/CategoryID.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace core {
class LevelChanger;
}

namespace gameplay {

class ICategoryOrder;
class ICycleNumberSink;

// The state that ties the levels of a play-through together: the category and sub-category being played,
// the items the first level picked for the rest of the chain, how many chains this install has finished,
// and which level follows the running one. One instance for the run; only CycleNumber outlives it.
class CurrentCycle {
public:
    static constexpr std::string_view CycleNumberPrefsKey = "Common.CurrentCycleNumber";
    static constexpr int SubcategoryCount = 5;
    static constexpr CategoryID DefaultCategory = CategoryID::Transport;
    static constexpr int DefaultSubcategory = 2;
    static const std::vector<std::string>& DefaultUsedItems();

    // Asked at every move to the next category rather than once: the order's owner needs this service
    // itself, so it is made after it. Null (or no source) means the default order.
    using CategoryOrderSource = std::function<const ICategoryOrder*()>;

    // cycleNumberSink may be null: the count is then only stored.
    CurrentCycle(const core::LevelChanger& levelChanger, engine::PreferenceStore& prefs,
                 CategoryOrderSource categoryOrder = {}, ICycleNumberSink* cycleNumberSink = nullptr);

    // Plain values for this run; the setters check nothing (the menus only offer valid ones).
    CategoryID SelectedCategory() const { return _selectedCategory; }
    void SetSelectedCategory(CategoryID category) { _selectedCategory = category; }
    int SelectedSubcategory() const { return _selectedSubcategory; }
    void SetSelectedSubcategory(int subcategory) { _selectedSubcategory = subcategory; }

    // Copied both ways, so no caller shares the stored list.
    std::vector<std::string> UsedItems() const { return _usedItems; }
    void SetUsedItems(const std::vector<std::string>& items) { _usedItems = items; }

    // Finished chains, read from and written to the preference store on every access.
    int CycleNumber() const { return _cycleNumber.GetValue(); }
    void SetCycleNumber(int value);

    // The level after the active scene for the selected category.
    core::LevelId NextLevel() const;
    static core::LevelId NextLevelAfter(core::LevelId scene, CategoryID category);

    // After a finished chain: the next sub-category, and after the last one sub-category 1 of the next
    // category in the order. A sub-category below 1 is a programming error: std::out_of_range
    // "Bad subCategory".
    void AdvanceToNextSubcategory();
    // The category after `current` in `order`: the first one after the last, and also for a category the
    // order does not hold. An empty order gives the default order's answer.
    static CategoryID NextCategory(CategoryID current, const std::vector<CategoryID>& order);

private:
    std::vector<CategoryID> CurrentOrder() const;

    const core::LevelChanger& _levelChanger;
    CategoryOrderSource _categoryOrder;
    ICycleNumberSink* _cycleNumberSink;
    core::SerializedPrefsInt _cycleNumber;
    CategoryID _selectedCategory = DefaultCategory;
    int _selectedSubcategory = DefaultSubcategory;
    std::vector<std::string> _usedItems = DefaultUsedItems();
};

} // namespace gameplay
