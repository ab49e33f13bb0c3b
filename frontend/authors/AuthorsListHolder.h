#pragma once
#include "core/files/JsonSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace frontend {

struct PostData {
    std::string PostId;
    std::string PostName;
    std::vector<std::string> Members;
};

struct CategoryData {
    std::string CategoryId;
    std::string CategoryName;
    std::vector<PostData> Posts;
};

CORE_JSON_RECORD(PostData, PostId, PostName, Members)
CORE_JSON_RECORD(CategoryData, CategoryId, CategoryName, Posts)

// The credits, read once from the app's resources. An empty result is read again at the next call, so a
// missing list never sticks.
class AuthorsListHolder {
public:
    static constexpr std::string_view AutorsFilePath = "Configs/AutorsList.json";

    const std::vector<CategoryData>& GetAuthorsList();
    int Loads() const { return _loads; }

private:
    std::vector<CategoryData> _authorsList;
    int _loads = 0;
};

} // namespace frontend
