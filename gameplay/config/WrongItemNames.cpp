#include "gameplay/config/WrongItemNames.h"

#include "core/utils/Random.h"
#include "gameplay/config/GameplaySubcategoryItemsConfig.h"

#include <algorithm>
#include <set>

namespace gameplay {

std::optional<std::vector<WrongItemNames::Pick>>
WrongItemNames::Draw(const std::vector<GameplaySubcategoryItemsConfig*>& others,
                     const std::vector<std::string>& exclude, std::size_t count) {
    // The pool first, so too few names is known before anything is drawn, and every draw terminates.
    std::set<std::string> taken(exclude.begin(), exclude.end());
    std::vector<std::pair<const GameplaySubcategoryItemsConfig*, std::vector<std::string>>> pool;
    for (const auto* set : others) {
        if (!set) continue;
        std::vector<std::string> names;
        for (const auto& name : set->StoredAdditionalItems())
            if (!taken.contains(name) && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        if (names.empty()) continue;
        pool.emplace_back(set, std::move(names));
    }
    // A name listed by two sets counts once.
    std::set<std::string> distinct;
    for (const auto& entry : pool)
        distinct.insert(entry.second.begin(), entry.second.end());
    if (distinct.size() < count) return std::nullopt;

    std::vector<Pick> picks;
    while (picks.size() < count) {
        const auto s = static_cast<std::size_t>(core::utils::Random::Next(static_cast<int>(pool.size())));
        auto& [set, names] = pool[s];
        const auto n = static_cast<std::size_t>(core::utils::Random::Next(static_cast<int>(names.size())));
        std::string name = names[n];
        picks.push_back({set, name});
        // Gone from every set, so no name comes twice.
        for (auto& entry : pool)
            std::erase(entry.second, name);
        std::erase_if(pool, [](const auto& entry) { return entry.second.empty(); });
    }
    return picks;
}

} // namespace gameplay
