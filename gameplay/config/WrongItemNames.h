#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace gameplay {

class GameplaySubcategoryItemsConfig;

// The wrong answers of a level: names of the other sub-categories' sets, each used at most once.
struct WrongItemNames {
    struct Pick {
        const GameplaySubcategoryItemsConfig* set = nullptr; // where the name's template is found
        std::string name;
    };

    // `count` distinct names: each pick takes a random set among those with a name still unused, then a
    // random unused name of it; names in `exclude` (the level's own) are never picked. None, and nothing
    // drawn, when the sets hold fewer usable names than `count`.
    static std::optional<std::vector<Pick>> Draw(const std::vector<GameplaySubcategoryItemsConfig*>& others,
                                                 const std::vector<std::string>& exclude, std::size_t count);
};

} // namespace gameplay
