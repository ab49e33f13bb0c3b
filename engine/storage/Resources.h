#pragma once
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The app's packed resources, looked up by relative path in an ordered list of root folders.
//
// Lookup order: root by root; within a root the path as given, then with each candidate extension appended
// in order. So an earlier root always wins, and the exact name wins inside a root.
// Paths are relative with '/' separators; an absolute path or one with a ".." segment is refused with a
// log line, so nothing outside the roots is ever read. Reads go to disk each time: callers cache.
class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots);

    // The roots of this build: the source tree's resources, then the generated assets.
    static std::vector<std::filesystem::path> DefaultRoots();

    // Text by path with or without its extension (".json", ".txt", ".bytes" are tried).
    // Empty with one log line naming the path when it is missing.
    std::optional<std::string> LoadText(std::string_view path) const;
    // Empty with one log line when the text is missing or is not JSON that JsonText reads.
    std::optional<nlohmann::json> LoadJson(std::string_view path) const;

    // A binary asset's file (an image, sound, font), trying `extensions` (with their dot: ".png") after
    // the path as given. Empty with one log line naming the path when missing.
    std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                  std::span<const std::string_view> extensions) const;
    std::optional<std::filesystem::path>
    FindFile(std::string_view path, std::initializer_list<std::string_view> extensions = {}) const;

    // Whether LoadText, or FindFile with these extensions, would find the path. Quiet when it is missing.
    bool Exists(std::string_view path) const;
    bool Exists(std::string_view path, std::initializer_list<std::string_view> extensions) const;

    const std::vector<std::filesystem::path>& Roots() const { return _roots; }

private:
    bool CheckPath(std::string_view path) const; // logs a refusal
    std::optional<std::filesystem::path> Locate(std::string_view path,
                                                std::span<const std::string_view> extensions) const;
    void LogMissing(std::string_view path) const;

    std::vector<std::filesystem::path> _roots;
};

} // namespace engine
