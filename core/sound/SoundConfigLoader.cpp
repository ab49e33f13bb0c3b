/*
 * Turns the sound catalogue into a list of SoundItem: LoadConfig fetches the JSON document and
 * Parse converts it entry by entry through SoundItem::FromJson. An entry of the wrong kind costs
 * only itself; the others keep their order.
 */
#include "core/sound/SoundConfigLoader.h"

#include "engine/Log.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/Resources.h"

#include <nlohmann/json.hpp>

namespace core {

std::vector<SoundItem> SoundConfigLoader::LoadConfig(const engine::Resources& resources) {
    auto document = resources.LoadJson(SoundsConfigPath);
    if (!document) return {};
    return Parse(*document);
}

std::vector<SoundItem> SoundConfigLoader::Parse(const nlohmann::json& document) {
    std::vector<SoundItem> items;
    if (!document.is_array()) {
        engine::LogWarning("Sound", "the sound catalogue is not a JSON array; no sounds");
        return items;
    }
    items.reserve(document.size());
    for (const auto& entry : document) {
        if (!entry.is_object()) {
            engine::LogWarning("Sound", "skipped a sound catalogue entry that is not an object: " +
                                            engine::JsonText::Summary(entry));
            continue;
        }
        // Entries are not compared with one another, so two with the same SoundId both end up in
        // the list.
        items.push_back(SoundItem::FromJson(entry));
    }
    return items;
}

} // namespace core
