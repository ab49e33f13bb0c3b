#include "core/popups/PopupsConfigLoader.h"

#include "core/files/FileManager.h"

namespace core {

std::vector<PopupData> PopupsConfigLoader::LoadConfig() {
    // FileManager has logged whatever went wrong.
    auto loaded = utils::FileManager::LoadFromResources<std::vector<PopupData>>(ConfigPath);
    if (!loaded.Ok() || !loaded.value) return {};
    return std::move(*loaded.value);
}

} // namespace core
