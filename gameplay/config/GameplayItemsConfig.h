#pragma once
#include "core/scenes/LevelId.h"
#include "gameplay/config/GameplaySubcategoryItemsConfig.h"
#include "gameplay/config/WaypointsPreset.h"
#include "gameplay/cycle/CategoryID.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gameplay {

// What a background template shows and where a level that uses its layouts puts its items.
struct GameplayBackgroundConfig {
    std::string Picture;
    std::vector<WaypointsPreset> WaypointPresets;
};

// The table of item sets, read from the resource "Gameplay/Config" ("Gameplay/Config.json"):
//   {"Backgrounds": {template path: {"Picture", "WaypointPresets": [[[x, y], ...], ...]}},
//    "LevelWaypointsPresets": {level name: [[[x, y], ...], ...]},
//    "ItemsConfig": [{"LevelId", "CategoryId", "SubCategoryId", "ResourceLoadPath", "MainItem",
//                     "AdditionalItems", "Background"}, ...]}
// A record or layout that does not read is left out with a log line naming it; the rest is kept.
class GameplayItemsConfig {
public:
    static constexpr const char* ResourcePath = "Gameplay/Config";

    // Never throws; every problem goes to `errors` (and the log) as "ItemsConfig[3]: ...".
    static std::unique_ptr<GameplayItemsConfig> Parse(const nlohmann::json& json,
                                                      std::vector<std::string>* errors);
    static std::unique_ptr<GameplayItemsConfig> FromJson(const nlohmann::json& json) {
        return Parse(json, nullptr);
    }

    // The first record of that level, category and sub-category; a missing one is an authoring error:
    // std::out_of_range naming the three.
    GameplaySubcategoryItemsConfig& GetItemsConfig(core::LevelId level, CategoryID category, int subCategory);
    const GameplaySubcategoryItemsConfig* FindItemsConfig(core::LevelId level, CategoryID category,
                                                          int subCategory) const;
    // Every record of the same level and category with another sub-category, in table order.
    std::vector<GameplaySubcategoryItemsConfig*> GetOtherItemsConfig(core::LevelId level, CategoryID category,
                                                                     int subCategory);

    // Null for a template path the table does not describe.
    const GameplayBackgroundConfig* Background(const std::string& templatePath) const;
    const std::map<std::string, GameplayBackgroundConfig>& Backgrounds() const { return _backgrounds; }
    // The layouts a level's own template carries (empty when the table has none for it).
    const std::vector<WaypointsPreset>& LevelWaypointsPresets(core::LevelId level) const;

    std::vector<GameplaySubcategoryItemsConfig>& Records() { return _itemsConfig; }
    const std::vector<GameplaySubcategoryItemsConfig>& Records() const { return _itemsConfig; }

private:
    std::vector<GameplaySubcategoryItemsConfig> _itemsConfig;
    std::map<std::string, GameplayBackgroundConfig> _backgrounds;
    std::map<core::LevelId, std::vector<WaypointsPreset>> _levelPresets;
};

} // namespace gameplay
