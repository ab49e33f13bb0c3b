#pragma once
#include "core/scenes/LevelId.h"
#include "gameplay/cycle/CategoryID.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gameplay {

class GameplayItemsConfig;

// Checks an item-set table against what the levels need, so a bad table is caught before it ships. Every
// problem is one line naming the record ("Familiarization_Animals_3: ...").
class GameplayConfigValidator {
public:
    // The most names the first level hands on to the rest of the chain: every later level that shows
    // wrong answers needs at least this many distinct names of the other sub-categories.
    static constexpr std::size_t RequiredWrongNames = 5;

    struct Checks {
        // Whether an object template is registered at a path; unset: templates are not checked.
        std::function<bool(const std::string& path)> hasTemplate;
        // The levels whose item templates exist so far; only their records' names are checked for one.
        std::set<core::LevelId> levelsWithItemTemplates;
        // Whether an item's picture exists; unset: pictures are not checked.
        std::function<bool(const std::string& itemName)> hasPicture;
    };

    // Every (level, category) the chain reaches, in chain order per category.
    static std::vector<std::pair<core::LevelId, CategoryID>> ChainLevels();
    // Whether that level draws wrong answers from the other sub-categories.
    static bool UsesWrongNames(core::LevelId level);

    static std::vector<std::string> Validate(const GameplayItemsConfig& config, const Checks& checks);
};

} // namespace gameplay
