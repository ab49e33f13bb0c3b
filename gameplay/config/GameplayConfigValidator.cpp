/*
 * Goes through a parsed item-set table and gathers one text line for each shortfall it finds in
 * records, names, places, templates or pictures. Validate first asks whether every level and
 * category from ChainLevels has a record for each sub-category, then takes the records one by one,
 * comparing name lists with layout sizes and with what the Familiarization record of the same
 * category and sub-category hands on. It doesn't stop at the first problem and changes nothing in
 * the config; an empty result means that no check found anything.
 */
#include "gameplay/config/GameplayConfigValidator.h"

#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"

#include <algorithm>

namespace gameplay {
namespace {

// The layouts a level picks from: the background's own, else the level template's.
std::vector<const WaypointsPreset*> LayoutsOf(const GameplayItemsConfig& config,
                                              const GameplaySubcategoryItemsConfig& record) {
    // The pointers lead into vectors owned by the config, so they hold only while the config lives
    // and its layouts stay unchanged.
    std::vector<const WaypointsPreset*> out;
    if (const auto* background = config.Background(record.Background))
        for (const auto& p : background->WaypointPresets)
            out.push_back(&p);
    // Emptiness decides, not whether the background is described: a background listed without
    // layouts also falls back to those of the level.
    if (out.empty())
        for (const auto& p : config.LevelWaypointsPresets(record.LevelId))
            out.push_back(&p);
    return out;
}

// The hidden-object level hides every name the first level of its chain handed on, one per place.
void CheckHiddenPlaces(const GameplayItemsConfig& config, const GameplaySubcategoryItemsConfig& record,
                       std::vector<std::string>& problems) {
    const auto* first =
        config.FindItemsConfig(core::LevelId::Familiarization, record.CategoryId, record.SubCategoryId);
    // One layout passes on the smaller of its places and its names, and the largest such number
    // counts: 4 names with layouts of 3 and 5 places give 3 and 4, so handed is 4. A red exception
    // counts 4 names instead of its stored list. With no first-level record this stays 0 and no
    // complaint follows.
    std::size_t handed = 0;
    if (first)
        for (const auto* preset : LayoutsOf(config, *first))
            handed =
                std::max(handed, std::min(preset->Waypoints.size(),
                                          first->IsRedException() ? std::size_t{4}
                                                                  : first->StoredAdditionalItems().size()));
    const auto layouts = LayoutsOf(config, record);
    if (layouts.empty() && handed > 0)
        problems.push_back(record._name + ": no layout to hide its " + std::to_string(handed) + " items in");
    // Each layout has to hold the whole hand-over by itself: with 4 handed on, layouts of 3 and 6
    // places give one line, for the 3.
    for (const auto* preset : layouts)
        if (preset->Waypoints.size() < handed)
            problems.push_back(record._name + ": a layout of " + std::to_string(preset->Waypoints.size()) +
                               " places for the " + std::to_string(handed) +
                               " items the first level hands on");
}

} // namespace

std::vector<std::pair<core::LevelId, CategoryID>> GameplayConfigValidator::ChainLevels() {
    std::vector<std::pair<core::LevelId, CategoryID>> out;
    // The bounds follow the numeric values of CategoryID, so a category numbered above 7 is
    // checked only if this loop is widened.
    for (int c = 1; c <= 7; ++c) {
        const auto category = static_cast<CategoryID>(c);
        // The chain always ends in the menu; the bound only guards against a rule that would loop.
        core::LevelId level = core::LevelId::Familiarization;
        for (int step = 0; step < 8 && level != core::LevelId::MainMenu; ++step) {
            out.emplace_back(level, category);
            level = CurrentCycle::NextLevelAfter(level, category);
        }
    }
    return out;
}

bool GameplayConfigValidator::UsesWrongNames(core::LevelId level) {
    return level == core::LevelId::SelectRight || level == core::LevelId::HiddenObject ||
           level == core::LevelId::Painting || level == core::LevelId::Rinkle;
}

std::vector<std::string> GameplayConfigValidator::Validate(const GameplayItemsConfig& config,
                                                           const Checks& checks) {
    std::vector<std::string> problems;
    for (const auto& [level, category] : ChainLevels())
        for (int sub = 1; sub <= CurrentCycle::SubcategoryCount; ++sub)
            if (!config.FindItemsConfig(level, category, sub))
                problems.push_back(GameplaySubcategoryItemsConfig::MakeName(level, category, sub) +
                                   ": no item set, though the chain reaches it");

    std::set<std::string> seen;
    for (const auto& record : config.Records()) {
        const std::string& at = record._name;
        // Parse builds the name from level, category and sub-category, so a repeated name means a
        // repeated key, and FindItemsConfig stops at the first match.
        if (!seen.insert(at).second)
            problems.push_back(at + ": a second record; only the first is ever used");
        if (record.ResourceLoadPath.find("{0}") == std::string::npos)
            problems.push_back(at + ": the resource path \"" + record.ResourceLoadPath + "\" has no {0}");
        if (!config.Background(record.Background))
            problems.push_back(at + ": the background \"" + record.Background + "\" is not described");
        else if (checks.hasTemplate && !checks.hasTemplate(record.Background))
            problems.push_back(at + ": no template for the background \"" + record.Background + "\"");

        const std::vector<std::string>& stored = record.StoredAdditionalItems();
        // A set drops repeats, so a difference in size shows them: a, b, a gives 2 against 3.
        std::set<std::string> unique(stored.begin(), stored.end());
        if (unique.size() != stored.size()) problems.push_back(at + ": a name is listed twice");
        if (record.IsMainItemExist() && unique.contains(record.MainItem))
            problems.push_back(at + ": the main item is also an additional item");

        const bool templated = checks.levelsWithItemTemplates.contains(record.LevelId);
        for (const std::string& name : record.AllNames()) {
            // An unset std::function throws when called, so each callback is tested before use.
            // The template check also needs the level to be in levelsWithItemTemplates, while
            // pictures are checked for records of every level.
            if (checks.hasTemplate && templated && !checks.hasTemplate(record.ItemPath(name)))
                problems.push_back(at + ": no template for \"" + name + "\" at " + record.ItemPath(name));
            if (checks.hasPicture && !checks.hasPicture(name))
                problems.push_back(at + ": no picture for \"" + name + "\"");
        }

        // The red set plays its fixed four-name lists whatever the places; the bar counts what is laid out.
        if (!record.IsRedException()) {
            // Layouts of the level and of the background are both collected, so the stored names
            // have to cover the largest of either, even where the background has its own.
            std::vector<const WaypointsPreset*> presets;
            for (const auto& p : config.LevelWaypointsPresets(record.LevelId))
                presets.push_back(&p);
            if (const auto* background = config.Background(record.Background))
                for (const auto& p : background->WaypointPresets)
                    presets.push_back(&p);
            for (const auto* preset : presets)
                if (stored.size() < preset->Waypoints.size())
                    problems.push_back(at + ": " + std::to_string(stored.size()) + " names for " +
                                       std::to_string(preset->Waypoints.size()) + " places");
        }

        if (record.LevelId == core::LevelId::HiddenObject) CheckHiddenPlaces(config, record, problems);
        if (record.LevelId == core::LevelId::Painting) {
            // Every item the first level hands on becomes a figure, and every finished figure takes a place.
            std::size_t places = 0;
            bool any = false;
            for (const auto& p : config.LevelWaypointsPresets(core::LevelId::Painting)) {
                // The smallest layout sets the limit. The first one is taken as it is, because min
                // with the initial 0 would stay 0: layouts of 6 and 4 places give 6, then 4.
                places = any ? std::min(places, p.Waypoints.size()) : p.Waypoints.size();
                any = true;
            }
            std::size_t handedOn = 0;
            if (const auto* first = config.FindItemsConfig(core::LevelId::Familiarization, record.CategoryId,
                                                           record.SubCategoryId)) {
                std::size_t firstPlaces = 0;
                for (const auto& p : config.LevelWaypointsPresets(core::LevelId::Familiarization))
                    firstPlaces = std::max(firstPlaces, p.Waypoints.size());
                // Names beyond the places can't be laid out, so 5 names with a largest layout of 4
                // places hand on 4.
                handedOn = std::min(first->StoredAdditionalItems().size(), firstPlaces);
            }
            if (!any)
                problems.push_back(at + ": no shelf places (LevelWaypointsPresets.Painting)");
            else if (handedOn > places)
                problems.push_back(at + ": " + std::to_string(handedOn) + " figures for " +
                                   std::to_string(places) + " shelf places");
        }

        if (UsesWrongNames(record.LevelId)) {
            const std::vector<std::string> own = record.AllNames();
            std::set<std::string> wrong;
            // Only distinct names that this record doesn't use itself count. If the others list a,
            // b, c and b, c, d while d is its own, the set holds a, b, c: 3, short of the 5
            // required.
            for (const auto& other : config.Records())
                if (other.LevelId == record.LevelId && other.CategoryId == record.CategoryId &&
                    other.SubCategoryId != record.SubCategoryId)
                    for (const auto& name : other.StoredAdditionalItems())
                        if (std::find(own.begin(), own.end(), name) == own.end()) wrong.insert(name);
            if (wrong.size() < RequiredWrongNames)
                problems.push_back(at + ": only " + std::to_string(wrong.size()) +
                                   " distinct wrong names in the other sub-categories, " +
                                   std::to_string(RequiredWrongNames) + " needed");
        }
    }
    return problems;
}

} // namespace gameplay
