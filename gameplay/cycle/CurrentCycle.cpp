/*
 * Keeps the player's place in the cycle and works out what follows it. Within a category the next
 * scene depends on the current scene and the category; between rounds the sub-category advances,
 * and past the last one the category moves on in the order CurrentOrder() supplies. That order is
 * fetched anew at each such move, so a changed order applies from the next one.
 */
#include "gameplay/cycle/CurrentCycle.h"

#include "core/scenes/LevelChanger.h"
#include "engine/Log.h"
#include "gameplay/cycle/DefaultCategoryOrder.h"
#include "gameplay/cycle/ICycleNumberSink.h"

#include <algorithm>
#include <stdexcept>

namespace gameplay {
namespace {

constexpr std::string_view Tag = "CurrentCycle";

bool GoesThroughSelectRight(CategoryID category) {
    return category == CategoryID::Colors || category == CategoryID::Numbers ||
           category == CategoryID::Professions || category == CategoryID::Shapes;
}

} // namespace

const std::vector<std::string>& CurrentCycle::DefaultUsedItems() {
    static const std::vector<std::string> items{"SeaBoat", "SeaGalley", "SeaJetSki", "SeaSailingCatamaran"};
    return items;
}

CurrentCycle::CurrentCycle(const core::LevelChanger& levelChanger, engine::PreferenceStore& prefs,
                           CategoryOrderSource categoryOrder, ICycleNumberSink* cycleNumberSink)
    : _levelChanger(levelChanger), _categoryOrder(std::move(categoryOrder)),
      _cycleNumberSink(cycleNumberSink), _cycleNumber(prefs, std::string(CycleNumberPrefsKey), 0) {}

void CurrentCycle::SetCycleNumber(int value) {
    _cycleNumber.SetValue(value);
    // The sink is optional; the value is stored first either way, and the sink receives it as
    // decimal text.
    if (_cycleNumberSink) _cycleNumberSink->SetCycleNumber(std::to_string(value));
}

core::LevelId CurrentCycle::NextLevel() const {
    return NextLevelAfter(_levelChanger.CurrentLevel(), _selectedCategory);
}

// Colors, for example, goes Familiarization, Practice, SelectRight, Rinkle, MainMenu; Professions
// leaves SelectRight for HiddenObject instead; Animals goes from Practice to Painting,
// HiddenObject and MainMenu. Scenes without a case of their own lead to MainMenu, which is what
// ends a chain.
core::LevelId CurrentCycle::NextLevelAfter(core::LevelId scene, CategoryID category) {
    using core::LevelId;
    switch (scene) {
    case LevelId::Familiarization:
        return LevelId::Practice;
    case LevelId::Practice:
        return GoesThroughSelectRight(category) ? LevelId::SelectRight : LevelId::Painting;
    case LevelId::SelectRight:
        return category == CategoryID::Professions ? LevelId::HiddenObject : LevelId::Rinkle;
    // No chain reaches Painting with Shapes (Shapes goes through SelectRight); the branch is kept all the
    // same.
    case LevelId::Painting:
        return category == CategoryID::Shapes ? LevelId::Rinkle : LevelId::HiddenObject;
    default:
        return LevelId::MainMenu;
    }
}

void CurrentCycle::AdvanceToNextSubcategory() {
    // Thrown before anything changes, so the selection is left as it was.
    if (_selectedSubcategory < 1) throw std::out_of_range("Bad subCategory");
    // The category changes only when the increment passes SubcategoryCount; the sub-category then
    // restarts at 1.
    if (++_selectedSubcategory <= SubcategoryCount) return;
    _selectedSubcategory = 1;
    _selectedCategory = NextCategory(_selectedCategory, CurrentOrder());
    if (_selectedCategory > CategoryID::Transport) _selectedCategory = CategoryID::Animals;
}

CategoryID CurrentCycle::NextCategory(CategoryID current, const std::vector<CategoryID>& order) {
    if (order.empty()) return NextCategory(current, DefaultCategoryOrder().CategoryOrder());
    const auto at = std::find(order.begin(), order.end(), current);
    // The order is a ring, and a category missing from it enters at the front. With Shapes,
    // Animals, Colors: Animals gives Colors, while both Colors and Plants give Shapes.
    if (at == order.end() || at + 1 == order.end()) return order.front();
    return *(at + 1);
}

std::vector<CategoryID> CurrentCycle::CurrentOrder() const {
    const ICategoryOrder* source = _categoryOrder ? _categoryOrder() : nullptr;
    if (!source) return DefaultCategoryOrder().CategoryOrder();
    std::vector<CategoryID> order = source->CategoryOrder();
    // An empty order is returned as it is; NextCategory() is what replaces it with the default.
    if (order.empty()) engine::LogWarning(Tag, "the category order is empty; the default order is used");
    return order;
}

} // namespace gameplay
