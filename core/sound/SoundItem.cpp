/*
 * Reads one catalogue entry field by field and answers whether it lists a given scene. A key that
 * is absent or holds the wrong JSON type leaves its own field at the default and does not affect
 * the others, so one bad value does not lose the sound.
 */
#include "core/sound/SoundItem.h"

#include "engine/Log.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace core {
namespace {

constexpr const char* Tag = "Sound";

// Folds only the letters A to Z, so the result does not depend on the locale. The sizes are
// compared first because std::equal reads as many characters of b as a has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

std::optional<LevelId> ReadLevel(const nlohmann::json& value) {
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        for (LevelId id : AllLevelIds)
            if (EqualsIgnoringCase(LevelName(id), name)) return id;
    } else if (value.is_number_integer()) {
        // Compared as wide integers instead of being cast to LevelId, so a number that belongs to
        // no member simply finds no match.
        const auto number = value.get<long long>();
        for (LevelId id : AllLevelIds)
            if (static_cast<long long>(id) == number) return id;
    }
    return std::nullopt;
}

std::string ReadText(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

bool SoundItem::ListsScene(LevelId level) const {
    return std::find(_scenes.begin(), _scenes.end(), level) != _scenes.end();
}

SoundItem SoundItem::FromJson(const nlohmann::json& entry) {
    SoundItem item;
    // Read before the scenes, whose warnings name the sound by this id.
    item.SoundId = ReadText(entry, "SoundId");
    // Whole numbers count as well, so a plain 1 reads as 1.0.
    if (auto it = entry.find("Volume"); it != entry.end() && it->is_number()) item.Volume = it->get<float>();
    item.ClipResourcesPath = ReadText(entry, "ClipResourcesPath");
    // Unlike the two texts above, an absent path stays distinct from an empty one.
    if (auto it = entry.find("ClipAssetBundlePath"); it != entry.end() && it->is_string())
        item.ClipAssetBundlePath = it->get<std::string>();
    if (auto it = entry.find("_scenes"); it != entry.end() && it->is_array()) {
        for (const auto& value : *it) {
            if (auto level = ReadLevel(value))
                item._scenes.push_back(*level);
            else
                engine::LogWarning(Tag, "sound '" + item.SoundId + "' lists an unknown scene " +
                                            engine::JsonText::Summary(value));
        }
    }
    return item;
}

} // namespace core
