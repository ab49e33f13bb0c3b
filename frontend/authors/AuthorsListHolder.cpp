#include "frontend/authors/AuthorsListHolder.h"

#include "core/files/FileManager.h"
#include "engine/Log.h"

namespace frontend {

const std::vector<CategoryData>& AuthorsListHolder::GetAuthorsList() {
    if (!_authorsList.empty()) return _authorsList;
    ++_loads;
    auto loaded = core::utils::FileManager::LoadFromResources<std::vector<CategoryData>>(AutorsFilePath);
    if (!loaded.Ok()) {
        // The reason (no JSON, another type) is in the file facade's own line.
        engine::LogWarning("AuthorsListHolder", std::string(AutorsFilePath) + " is unreadable: the credits are empty");
        _authorsList.clear();
    } else {
        _authorsList = loaded.value.value_or(std::vector<CategoryData>{});
    }
    return _authorsList;
}

} // namespace frontend
