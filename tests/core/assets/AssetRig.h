/*
 * Reads the game's source assets for tests and runs shell commands, keeping no state between
 * calls. Paths grow from the GAME_SOURCE_RESOURCES macro, and JSON passes through ReadJson, whose
 * failures come back as a value that is not an object. MappedItems and TableTexts turn such a
 * value into an empty map, so an empty result can also mean an unreadable file.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "BuildPaths.h"

namespace assettest {

namespace fs = std::filesystem;

inline fs::path SourceRoot() {
    return fs::path(GAME_SOURCE_RESOURCES).parent_path();
}
inline fs::path Resources() {
    return GAME_SOURCE_RESOURCES;
}

// A file that cannot be opened gives JSON null and a malformed one gives a discarded value,
// because parse runs with exceptions off; is_object() is false for both.
inline nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Item name -> its source in the mapping table, over every category and sub-category.
inline std::map<std::string, nlohmann::json> MappedItems() {
    std::map<std::string, nlohmann::json> items;
    const nlohmann::json table = ReadJson(SourceRoot() / "assets/pictures/Items.json");
    if (!table.is_object()) return items;
    for (const auto& [category, subs] : table.items()) {
        if (category.starts_with("_")) continue;
        // emplace keeps the first entry for a repeated name, and objects iterate in key order, so
        // if categories A and B hold the same item, A's source wins.
        for (const auto& [sub, entries] : subs.items())
            for (const auto& [name, source] : entries.items())
                items.emplace(name, source);
    }
    return items;
}

inline std::vector<std::string> SupportedLanguages() {
    const nlohmann::json settings = ReadJson(Resources() / "Localization/Settings/LanguagesSettings.json");
    return settings.value("SupportedLanguages", std::vector<std::string>{});
}

// "TextValues" of a table: the interface texts ("Text") or the spoken ones ("VoiceText").
inline std::map<std::string, std::string> TableTexts(const std::string& folder, const std::string& code) {
    const nlohmann::json table = ReadJson(Resources() / "Localization" / folder / (code + ".json"));
    if (!table.is_object() || !table.contains("TextValues")) return {};
    return table["TextValues"].get<std::map<std::string, std::string>>();
}

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs a command line through the shell, standard error folded into the output.
inline RunResult RunCommand(const std::string& command) {
    RunResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, n);
    // The pipe is drained before this wait, so the child cannot block on a full one. Only a normal
    // exit carries a code: exit 3 gives 3, while a shell ended by a signal gives -1.
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Counts lines, not occurrences: "a" is counted once in "a a\nb\n".
inline int CountLines(const std::string& text, const std::string& containing) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        count += line.find(containing) != std::string::npos;
    return count;
}

} // namespace assettest
