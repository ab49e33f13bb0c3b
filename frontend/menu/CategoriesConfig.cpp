/*
 * Keeps the menu's category order in _categoryOrder, which stays unset until a saved list is
 * loaded or a change is made; until then readers get the default order. The changing methods edit
 * or rebuild that list and then write it out through SaveOrder. CategoryOrder filters a copy, so
 * banned categories stay in the stored list. The content type methods stand apart from the order
 * and depend on the adverts switch, the platform and the cycle number.
 */
#include "frontend/menu/CategoriesConfig.h"

#include "core/content/IContentService.h"
#include "core/files/FileManager.h"
#include "core/install/InstallerEnvironment.h"
#include "core/utils/ListExtensions.h"
#include "engine/Log.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/cycle/DefaultCategoryOrder.h"

#include <algorithm>
#include <memory>
#include <string>

namespace frontend {
namespace {

using gameplay::CategoryID;
constexpr std::string_view LogTag = "CategoriesConfig";

bool Contains(const std::vector<CategoryID>& list, CategoryID id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void AddDistinct(std::vector<CategoryID>& list, CategoryID id) {
    if (!Contains(list, id)) list.push_back(id);
}

// Takes an entry as a string or a whole number; a fraction, a boolean or a nested value gives
// nullopt, which LoadOrder drops.
std::optional<CategoryID> ReadEntry(const nlohmann::json& entry) {
    if (entry.is_string()) return core::utils::ParseEnumName<CategoryID>(entry.get<std::string>());
    if (entry.is_number_integer()) return core::utils::EnumFromNumber<CategoryID>(entry.get<long long>());
    return std::nullopt;
}

} // namespace

const std::vector<CategoryID>& CategoriesConfig::DefaultCategoryOrder() {
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const std::vector<CategoryID> order = gameplay::DefaultCategoryOrder().CategoryOrder();
    return order;
}

const std::vector<CategoryID>& CategoriesConfig::BannedCategories() {
    static const std::vector<CategoryID> banned;
    return banned;
}

CategoriesConfig::CategoriesConfig(const core::IContentService& contentService,
                                   const gameplay::CurrentCycle& currentCycle,
                                   core::RuntimeEnvironment environment)
    : _contentService(contentService), _currentCycle(currentCycle), _environment(environment) {}

void CategoriesConfig::Initialize() {
    LoadOrder();
}

void CategoriesConfig::LoadOrder() {
    const auto text = core::utils::FileManager::Load(CATEGORY_ORDER_FILE_NAME);
    // FileManager has logged a damaged file; the next change writes a good one over it.
    if (!text.Ok() || text.value.empty()) return;
    // The last argument turns exceptions off: broken JSON gives a discarded value, which is no
    // array and so ends in the warning below.
    const nlohmann::json json = nlohmann::json::parse(text.value, nullptr, false);
    if (!json.is_array()) {
        engine::LogWarning(LogTag,
                           std::string(CATEGORY_ORDER_FILE_NAME) + " holds no list; the default order stays");
        return;
    }
    std::vector<CategoryID> order;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto id = ReadEntry(json[i]);
        // Contains looks at the list built so far, so the first of two equal entries keeps its
        // place: A, B, A loads as A, B.
        const bool usable = id && *id != CategoryID::None && !Contains(order, *id);
        if (!usable) {
            engine::LogWarning(LogTag, std::string(CATEGORY_ORDER_FILE_NAME) + "[" + std::to_string(i) +
                                           "]: " + json[i].dump() +
                                           " names no category, or one already listed; dropped");
            continue;
        }
        order.push_back(*id);
    }
    // When every entry was dropped, _categoryOrder is left as it was, so an empty list does not
    // count as a saved order.
    if (!order.empty()) _categoryOrder = std::move(order);
}

std::vector<CategoryID> CategoriesConfig::CategoryOrder() const {
    std::vector<CategoryID> order =
        _categoryOrder && !_categoryOrder->empty() ? *_categoryOrder : DefaultCategoryOrder();
    std::erase_if(order, [](CategoryID id) { return Contains(BannedCategories(), id); });
    return order;
}

void CategoriesConfig::ChangeCategoryOrder() {
    // With categories A, B, activities B, C and a default order A, B, C, D, both holds B, either
    // holds A and C, and rest holds D. The result is B, then A and C in random order, then D.
    std::vector<CategoryID> both, either, rest;
    for (CategoryID id : _selectedCategories)
        if (Contains(_selectedActivities, id)) AddDistinct(both, id);
    for (CategoryID id : _selectedCategories)
        if (!Contains(_selectedActivities, id)) AddDistinct(either, id);
    for (CategoryID id : _selectedActivities)
        if (!Contains(_selectedCategories, id)) AddDistinct(either, id);
    for (CategoryID id : DefaultCategoryOrder())
        if (!Contains(both, id) && !Contains(either, id)) rest.push_back(id);
    core::utils::ListExtensions::Shuffle(both);
    core::utils::ListExtensions::Shuffle(either);
    core::utils::ListExtensions::Shuffle(rest);
    std::vector<CategoryID> order = std::move(both);
    order.insert(order.end(), either.begin(), either.end());
    order.insert(order.end(), rest.begin(), rest.end());
    // None can come in with the answers; it is taken out before the list is kept and saved.
    std::erase(order, CategoryID::None);
    _categoryOrder = std::move(order);
    SaveOrder();
}

void CategoriesConfig::EnableCategory(CategoryID id) {
    if (id == CategoryID::None) return;
    std::vector<CategoryID>& order = EditableOrder();
    // Erased before it goes to the front, so it is not listed twice: enabling C in A, B, C gives
    // C, A, B.
    std::erase(order, id);
    order.insert(order.begin(), id);
    SaveOrder();
}

void CategoriesConfig::DisableCategory(CategoryID id) {
    std::vector<CategoryID>& order = EditableOrder();
    // The id must match too: with only A left, disabling B passes this check, changes nothing in
    // the list and still writes the file.
    if (order.size() == 1 && order.front() == id) {
        engine::LogWarning(LogTag, "the last category stays in the order");
        return;
    }
    std::erase(order, id);
    SaveOrder();
}

gameplay::ContentType CategoriesConfig::GetContentTypeForSubcategory(int subCategory) const {
    if (subCategory != 2 || !_contentService.AdsEnabled()) return gameplay::ContentType::Free;
    const bool afterFirstCycle = _environment.platform == engine::RuntimePlatform::IPhonePlayer ||
                                 _environment.platform == engine::RuntimePlatform::Editor;
    // There, cycle number 0 keeps sub-category 2 free and 1 brings the advert; on other platforms
    // the number is not looked at.
    if (afterFirstCycle && _currentCycle.CycleNumber() < 1) return gameplay::ContentType::Free;
    return gameplay::ContentType::Ads;
}

gameplay::ContentType CategoriesConfig::GetContentTypeForCategory(CategoryID) const {
    return gameplay::ContentType::Free;
}

std::vector<CategoryID>& CategoriesConfig::EditableOrder() {
    // The first switch starts from the whole default order, so disabling one category stores the
    // default without it. The reference returned points into _categoryOrder and lets callers edit
    // it in place.
    if (!_categoryOrder || _categoryOrder->empty()) _categoryOrder = DefaultCategoryOrder();
    return *_categoryOrder;
}

// Needs _categoryOrder to hold a value, since it is dereferenced unchecked; ChangeCategoryOrder
// and EditableOrder set it before the callers get here.
void CategoriesConfig::SaveOrder() const {
    // FileManager logs a failed write; the order in memory still holds for this run.
    (void)core::utils::FileManager::Save(CATEGORY_ORDER_FILE_NAME, *_categoryOrder);
}

void CategoriesConfigInstaller::Install(engine::Container& container) {
    container
        .BindInterfacesAndSelfTo<CategoriesConfig, gameplay::ICategoryOrder, gameplay::ISubcategoryContent>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<CategoriesConfig>(c.Resolve<core::IContentService>(),
                                                      c.Resolve<gameplay::CurrentCycle>(),
                                                      core::InstallerEnvironment(c));
        })
        .AsSingle()
        .NonLazy();
}

} // namespace frontend
