#include "krt/data/Utils.h"

#include "engine/device/DeviceServices.h"

namespace krt {

std::string Utils::GetBundleId(const engine::DeviceServices& device) {
    return device.AppId();
}

std::string Utils::GetCategoryId(const std::vector<data::CategoryData>& categoriesData, std::string_view bundleId) {
    for (const auto& category : categoriesData)
        for (const auto& app : category.AppsList)
            if (app.BundleId == bundleId) return category.CategoryId;
    return {};
}

} // namespace krt
