#pragma once
#include "core/debug/RuntimeEnvironment.h"
#include "engine/Container.h"
#include "gameplay/config/ContentType.h"
#include "gameplay/cycle/CategoryID.h"
#include "gameplay/cycle/ICategoryOrder.h"
#include "gameplay/level/ISubcategoryContent.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace core {
class IContentService;
}

namespace gameplay {
class CurrentCycle;
}

namespace frontend {

// Which categories the menu's train carries, in which order, and whether a sub-category needs a rewarded
// advert. The order is the default until the parents' answers or switches change it; every change is saved
// at once to the app-cache file "GameplayConfig" (indented JSON of member names, in Base64).
class CategoriesConfig : public gameplay::ICategoryOrder,
                         public gameplay::ISubcategoryContent,
                         public engine::IInitializable {
public:
    static constexpr std::string_view CATEGORY_ORDER_FILE_NAME = "GameplayConfig";
    static const std::vector<gameplay::CategoryID>& DefaultCategoryOrder();
    // Left out of CategoryOrder; empty in this product.
    static const std::vector<gameplay::CategoryID>& BannedCategories();

    CategoriesConfig(const core::IContentService& contentService, const gameplay::CurrentCycle& currentCycle,
                     core::RuntimeEnvironment environment);

    // Reads the saved order.
    void Initialize() override;
    // A missing, empty or unreadable file leaves no saved order (the unreadable one with a log line). The
    // entry None, names of no category and repeats are dropped, each with a log line.
    void LoadOrder();

    // The saved order, else the default one, minus the banned categories; a new list each time.
    std::vector<gameplay::CategoryID> CategoryOrder() const override;
    bool HasSavedOrder() const { return _categoryOrder.has_value(); }

    // The questionnaire's answers. Held in memory only.
    const std::vector<gameplay::CategoryID>& SelectedCategories() const { return _selectedCategories; }
    void SetSelectedCategories(std::vector<gameplay::CategoryID> categories) {
        _selectedCategories = std::move(categories);
    }
    const std::vector<gameplay::CategoryID>& SelectedActivities() const { return _selectedActivities; }
    void SetSelectedActivities(std::vector<gameplay::CategoryID> activities) {
        _selectedActivities = std::move(activities);
    }

    // Chosen on both pages first, then on one page, then the rest of the default order, each group shuffled
    // with the run's shared random source; saved.
    void ChangeCategoryOrder();
    // Puts the category at the front (moving it there when it is already in the order); saved.
    void EnableCategory(gameplay::CategoryID id);
    // Takes the category out; saved. The last category stays: an empty order would mean the default one,
    // which would bring every category back.
    void DisableCategory(gameplay::CategoryID id);

    // Sub-category 2 needs an advert while adverts are enabled; on iOS and in the editor only once a
    // chain has been finished. Every other sub-category is Free.
    gameplay::ContentType GetContentTypeForSubcategory(int subCategory) const override;
    gameplay::ContentType GetContentTypeForCategory(gameplay::CategoryID id) const;

private:
    std::vector<gameplay::CategoryID>& EditableOrder();
    void SaveOrder() const;

    const core::IContentService& _contentService;
    const gameplay::CurrentCycle& _currentCycle;
    core::RuntimeEnvironment _environment;
    std::optional<std::vector<gameplay::CategoryID>> _categoryOrder;
    std::vector<gameplay::CategoryID> _selectedCategories;
    std::vector<gameplay::CategoryID> _selectedActivities;
};

// CategoriesConfig under gameplay::ICategoryOrder, gameplay::ISubcategoryContent and itself: single,
// created while the container is built. Needs core::IContentService and gameplay::CurrentCycle; the
// platform comes from the bound core::RuntimeEnvironment, else the engine's device services.
struct CategoriesConfigInstaller {
    static void Install(engine::Container& container);
};

} // namespace frontend
