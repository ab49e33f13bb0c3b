/*
 * Turns a JSON document into the item-set table that levels are looked up in, dropping bad entries
 * instead of failing as a whole. Parse reads backgrounds, then level layouts, then item records,
 * through a Reader whose ok flag is set again for each entry and cleared by any failed read, so
 * that an entry is stored complete or not at all. It returns a config even when the document is
 * unusable; trouble shows in the log and the optional error list. The lookups hand out pointers or
 * references into the config, which has to outlive them.
 */
#include "gameplay/config/GameplayItemsConfig.h"

#include "core/files/JsonSettings.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace gameplay {
namespace {

struct Reader {
    std::vector<std::string>* errors;
    // Cleared by Fail and never set back inside Reader; the caller has to set it to true before
    // each entry, or one bad entry would condemn those after it.
    bool ok = true;

    void Fail(const std::string& where, const std::string& what) {
        ok = false;
        const std::string line = where + ": " + what;
        engine::LogWarning("GameplayItemsConfig", line);
        // The list may be null; then the log line is the only trace of the problem.
        if (errors) errors->push_back(line);
    }
    bool Text(const nlohmann::json& record, const char* key, const std::string& where, std::string& out,
              bool required) {
        const auto it = record.find(key);
        // A JSON null counts as absent. An absent optional text is a success and leaves out as it
        // was, while a text that is present has to be a string even when optional.
        if (it == record.end() || it->is_null()) {
            if (required) Fail(where, std::string("no \"") + key + "\"");
            return !required;
        }
        if (!it->is_string()) {
            Fail(where, std::string("\"") + key + "\" is not a text");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }
    bool Names(const nlohmann::json& record, const char* key, const std::string& where,
               std::vector<std::string>& out) {
        const auto it = record.find(key);
        if (it == record.end() || !it->is_array()) {
            Fail(where, std::string("\"") + key + "\" is not a list");
            return false;
        }
        // Reading stops at the first bad name, and the names before it stay in out, so the caller
        // has to throw away a failed result. An empty list passes.
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_string() || (*it)[i].get<std::string>().empty()) {
                Fail(where, std::string("\"") + key + "\"[" + std::to_string(i) + "] is not a name");
                return false;
            }
            out.push_back((*it)[i].get<std::string>());
        }
        return true;
    }
    bool Presets(const nlohmann::json& list, const std::string& where, std::vector<WaypointsPreset>& out) {
        if (!list.is_array()) {
            Fail(where, "the layouts are not a list");
            return false;
        }
        for (std::size_t p = 0; p < list.size(); ++p) {
            const std::string at = where + "[" + std::to_string(p) + "]";
            if (!list[p].is_array()) {
                Fail(at, "a layout is not a list of places");
                return false;
            }
            WaypointsPreset preset;
            for (std::size_t i = 0; i < list[p].size(); ++i) {
                const auto& point = list[p][i];
                // The order matters: shape and type are tested before the elements are read as
                // numbers. [1, 2] passes, while [1] and [1, "2"] are refused with their position
                // in the message.
                if (!point.is_array() || point.size() != 2 || !point[0].is_number() ||
                    !point[1].is_number() || !std::isfinite(point[0].get<double>()) ||
                    !std::isfinite(point[1].get<double>())) {
                    Fail(at + "[" + std::to_string(i) + "]", "a place is not [x, y] in finite numbers");
                    return false;
                }
                preset.Waypoints.push_back({point[0].get<float>(), point[1].get<float>()});
            }
            out.push_back(std::move(preset));
        }
        return true;
    }
};

} // namespace

std::unique_ptr<GameplayItemsConfig> GameplayItemsConfig::Parse(const nlohmann::json& json,
                                                                std::vector<std::string>* errors) {
    auto config = std::make_unique<GameplayItemsConfig>();
    Reader reader{errors};
    if (!json.is_object()) {
        reader.Fail("Gameplay/Config", "the document is not an object");
        return config;
    }
    if (const auto it = json.find("Backgrounds"); it != json.end() && it->is_object()) {
        for (const auto& [path, entry] : it->items()) {
            const std::string where = "Backgrounds." + path;
            GameplayBackgroundConfig background;
            reader.ok = true;
            if (!entry.is_object()) {
                reader.Fail(where, "not an object");
                continue;
            }
            reader.Text(entry, "Picture", where, background.Picture, true);
            // The layouts are optional, and the result isn't looked at here because a failure has
            // already cleared ok, which makes the test below drop the whole background.
            if (const auto presets = entry.find("WaypointPresets"); presets != entry.end())
                reader.Presets(*presets, where + ".WaypointPresets", background.WaypointPresets);
            if (reader.ok) config->_backgrounds.emplace(path, std::move(background));
        }
    }
    if (const auto it = json.find("LevelWaypointsPresets"); it != json.end() && it->is_object()) {
        for (const auto& [name, list] : it->items()) {
            const std::string where = "LevelWaypointsPresets." + name;
            const auto level = core::ParseLevelId(name);
            if (!level) {
                reader.Fail(where, "no level of that name");
                continue;
            }
            std::vector<WaypointsPreset> presets;
            reader.ok = true;
            if (reader.Presets(list, where, presets)) config->_levelPresets[*level] = std::move(presets);
        }
    }
    const auto records = json.find("ItemsConfig");
    if (records == json.end() || !records->is_array()) {
        reader.Fail("ItemsConfig", "not a list");
        return config;
    }
    for (std::size_t i = 0; i < records->size(); ++i) {
        const auto& record = (*records)[i];
        const std::string where = "ItemsConfig[" + std::to_string(i) + "]";
        reader.ok = true;
        if (!record.is_object()) {
            reader.Fail(where, "not an object");
            continue;
        }
        GameplaySubcategoryItemsConfig item;
        std::string levelName, categoryName;
        reader.Text(record, "LevelId", where, levelName, true);
        reader.Text(record, "CategoryId", where, categoryName, true);
        const auto level = core::ParseLevelId(levelName);
        const auto category = core::utils::ParseEnumName<CategoryID>(categoryName);
        // Asking ok first keeps one mistake from being reported twice: a missing LevelId has
        // already failed, so it isn't also reported as an unknown name. A wrong level likewise
        // silences the category test after it.
        if (reader.ok && !level) reader.Fail(where, "no level named \"" + levelName + "\"");
        if (reader.ok && (!category || *category == CategoryID::None))
            reader.Fail(where, "no category named \"" + categoryName + "\"");
        const auto sub = record.find("SubCategoryId");
        // Type is tested before value, so 3 passes and 3.0, which the parser holds as a float, is
        // refused. Reading as long long keeps a large number from being cut down to an int that
        // happens to land within 1 to 5.
        if (sub == record.end() || !sub->is_number_integer() || sub->get<long long>() < 1 ||
            sub->get<long long>() > 5)
            reader.Fail(where, "\"SubCategoryId\" is not a whole number from 1 to 5");
        reader.Text(record, "ResourceLoadPath", where, item.ResourceLoadPath, true);
        reader.Text(record, "MainItem", where, item.MainItem, false);
        reader.Text(record, "Background", where, item.Background, true);
        std::vector<std::string> names;
        reader.Names(record, "AdditionalItems", where, names);
        // Earlier failures don't stop the reads above, so one record can report several problems.
        // Past this point level and category hold values and sub points at a number, which the
        // dereferences below rely on.
        if (!reader.ok) continue;
        item.LevelId = *level;
        item.CategoryId = *category;
        item.SubCategoryId = sub->get<int>();
        item.SetAdditionalItems(std::move(names));
        item._name =
            GameplaySubcategoryItemsConfig::MakeName(item.LevelId, item.CategoryId, item.SubCategoryId);
        // Records with a repeated key are all kept, in document order, so FindItemsConfig returns
        // the earliest.
        config->_itemsConfig.push_back(std::move(item));
    }
    return config;
}

const GameplaySubcategoryItemsConfig*
GameplayItemsConfig::FindItemsConfig(core::LevelId level, CategoryID category, int subCategory) const {
    for (const auto& record : _itemsConfig)
        if (record.LevelId == level && record.CategoryId == category && record.SubCategoryId == subCategory)
            return &record;
    return nullptr;
}

GameplaySubcategoryItemsConfig& GameplayItemsConfig::GetItemsConfig(core::LevelId level, CategoryID category,
                                                                    int subCategory) {
    // Dropping const is allowed because this method isn't const itself, so the record belongs to a
    // config that may be changed.
    if (auto* found = FindItemsConfig(level, category, subCategory))
        return const_cast<GameplaySubcategoryItemsConfig&>(*found);
    throw std::out_of_range("GameplayItemsConfig: no item set for " +
                            GameplaySubcategoryItemsConfig::MakeName(level, category, subCategory));
}

std::vector<GameplaySubcategoryItemsConfig*>
GameplayItemsConfig::GetOtherItemsConfig(core::LevelId level, CategoryID category, int subCategory) {
    std::vector<GameplaySubcategoryItemsConfig*> out;
    for (auto& record : _itemsConfig)
        if (record.LevelId == level && record.CategoryId == category && record.SubCategoryId != subCategory)
            out.push_back(&record);
    return out;
}

const GameplayBackgroundConfig* GameplayItemsConfig::Background(const std::string& templatePath) const {
    const auto it = _backgrounds.find(templatePath);
    return it == _backgrounds.end() ? nullptr : &it->second;
}

const std::vector<WaypointsPreset>& GameplayItemsConfig::LevelWaypointsPresets(core::LevelId level) const {
    // A shared empty list gives the returned reference something lasting to refer to, so a level
    // without layouts reads as an empty list and callers need no null test.
    static const std::vector<WaypointsPreset> none;
    const auto it = _levelPresets.find(level);
    return it == _levelPresets.end() ? none : it->second;
}

} // namespace gameplay
