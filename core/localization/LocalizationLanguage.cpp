/*
 * Turns a JSON document into a table of texts by key. Load finds the file for a code and passes it
 * to FromJson, which rejects a document without a "TextValues" object but tolerates single bad
 * entries. A missing file and a rejected one both come back as nothing, so the caller can try
 * another language.
 */
#include "core/localization/LocalizationLanguage.h"

#include "core/localization/LocalizationUtils.h"
#include "engine/Log.h"
#include "engine/storage/Resources.h"

#include <nlohmann/json.hpp>

namespace core {
namespace {
constexpr std::string_view Tag = "LOCALIZATION";
}

std::optional<LocalizationLanguage> LocalizationLanguage::FromJson(const nlohmann::json& json,
                                                                   std::string_view requestedCode,
                                                                   std::string_view source) {
    const std::string where(source);
    // The key is checked before it is indexed: operator[] on a const JSON object must not be given
    // a missing key.
    if (!json.is_object() || !json.contains("TextValues") || !json["TextValues"].is_object()) {
        engine::LogWarning(Tag, where + ": no \"TextValues\" object, not a text table");
        return std::nullopt;
    }
    LocalizationLanguage table;
    if (auto it = json.find("LanguageCode");
        it != json.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) {
        // The file's own code wins over the requested one and is lowered; the requested code is
        // taken over unchanged.
        table._languageCode = LocalizationUtils::ToLowerInvariant(it->get<std::string>());
    } else {
        engine::LogWarning(Tag, where + ": no \"LanguageCode\"; \"" + std::string(requestedCode) +
                                    "\" is assumed");
        table._languageCode = std::string(requestedCode);
    }
    for (const auto& [key, value] : json["TextValues"].items()) {
        // A skipped entry counts as missing for HasText, while an empty string is kept and counts
        // as present.
        if (value.is_string())
            table._textValues.emplace(key, value.get<std::string>());
        else
            engine::LogWarning(Tag, where + ": the entry \"" + key + "\" is not text and is skipped");
    }
    return table;
}

std::optional<LocalizationLanguage> LocalizationLanguage::Load(const engine::Resources& resources,
                                                               std::string_view code) {
    const std::string path = LocalizationUtils::GetLanguageFileResourcesPath(code);
    auto json = resources.LoadJson(path);
    if (!json) return std::nullopt;
    return FromJson(*json, code, path);
}

const std::string* LocalizationLanguage::FindText(std::string_view key) const {
    auto it = _textValues.find(key);
    // Points into the map, so it must not be kept once the table is replaced or destroyed.
    return it == _textValues.end() ? nullptr : &it->second;
}

} // namespace core
