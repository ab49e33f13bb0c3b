#pragma once
#include "krt/data/PlatformData.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DeviceServices;
}

namespace krt {

class Utils {
public:
    // The running app's identifier (the build's store identifier unless set), as every request and cache
    // path names it.
    static std::string GetBundleId(const engine::DeviceServices& device);
    // The category of the first entry of `categoriesData`, in list order, that lists `bundleId`; empty when none.
    static std::string GetCategoryId(const std::vector<data::CategoryData>& categoriesData, std::string_view bundleId);
};

// The entry of a per-language list for `languageCode`: the first in list order whose LanguageCode is
// exactly the code, else the default entry; null when neither exists.
template <class Entry, class List>
const Entry* PickLocalization(const std::optional<Entry>& defaultEntry, const std::optional<List>& list,
                              std::string_view languageCode) {
    if (list)
        for (const auto& entry : *list)
            if (entry.LanguageCode == languageCode) return &entry;
    return defaultEntry ? &*defaultEntry : nullptr;
}

// For any plan or app document with Default and List: `PickLocalization(plan, "de")`.
template <class Plan> auto PickLocalization(const Plan& plan, std::string_view languageCode) {
    return PickLocalization(plan.Default, plan.List, languageCode);
}

} // namespace krt
