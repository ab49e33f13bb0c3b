/*
 * Turns a relative resource path into a file under one of the root folders, and reads it as text
 * or JSON on request. Each public lookup first passes the path through CheckPath and then searches
 * with Locate, so a refused path never reaches the disk. The loaders build on each other, LoadJson
 * on LoadText and that on ReadFile, and each failure is logged by the step that meets it, which
 * keeps it to one line. The roots are fixed at construction and nothing found is remembered.
 */
#include "engine/storage/Resources.h"

#include "engine/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonText.h"

#include <array>
#include "BuildPaths.h"

namespace engine {
namespace {

constexpr std::string_view Tag = "Resources";
// The order is the order of trial: when a folder holds both "a.json" and "a.txt", the path "a"
// finds the JSON file.
constexpr std::array<std::string_view, 3> TextExtensions = {".json", ".txt", ".bytes"};

// Compares whole segments, so "a/../b" is refused while "a..b/c" passes. An embedded null is
// refused because system calls would end the path there. The loop runs while start <= size so that
// the segment after a trailing slash is looked at as well.
bool IsInsideRoots(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// The error_code overload makes an unreadable or missing path answer false instead of throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

Resources::Resources(std::vector<std::filesystem::path> roots) : _roots(std::move(roots)) {}

std::vector<std::filesystem::path> Resources::DefaultRoots() {
    return {GAME_SOURCE_RESOURCES, GAME_BUILD_ASSETS};
}

bool Resources::CheckPath(std::string_view path) const {
    if (IsInsideRoots(path)) return true;
    LogWarning(Tag, "refused path outside the resource roots: \"" + std::string(path) + "\"");
    return false;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       std::span<const std::string_view> extensions) const {
    // The outer loop goes over the roots, so "a.json" in the first root beats an exact "a" in the
    // second.
    for (const auto& root : _roots) {
        std::filesystem::path candidate = root / path;
        if (IsFile(candidate)) return candidate;
        for (std::string_view extension : extensions) {
            std::filesystem::path withExtension = candidate;
            // Appends to the whole name rather than replacing an extension: "level.1" becomes
            // "level.1.json".
            withExtension += extension;
            if (IsFile(withExtension)) return withExtension;
        }
    }
    return std::nullopt;
}

void Resources::LogMissing(std::string_view path) const {
    std::string roots;
    for (const auto& root : _roots)
        roots += (roots.empty() ? "" : ", ") + root.string();
    LogWarning(Tag, "not found: " + std::string(path) + " (in " + (roots.empty() ? "no roots" : roots) + ")");
}

// The path is checked before the search, and a missing file is logged here, so callers need no log
// line of their own.
std::optional<std::string> Resources::LoadText(std::string_view path) const {
    if (!CheckPath(path)) return std::nullopt;
    const auto file = Locate(path, TextExtensions);
    if (!file) {
        LogMissing(path);
        return std::nullopt;
    }
    return ReadFile(*file); // logs its own failure
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) const {
    const auto text = LoadText(path);
    // LoadText has already logged why there is no text; a second line here would repeat it.
    if (!text) return std::nullopt;
    std::string error;
    auto document = JsonText::Parse(*text, error);
    if (!document) LogWarning(Tag, "invalid JSON in " + std::string(path) + ": " + error);
    return document;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::span<const std::string_view> extensions) const {
    if (!CheckPath(path)) return std::nullopt;
    // Only the location is answered; the file is not opened, so the caller still has to handle a
    // failing read.
    auto file = Locate(path, extensions);
    if (!file) LogMissing(path);
    return file;
}

std::optional<std::filesystem::path>
Resources::FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    // The span only points at the list's array, which lives until the caller's full expression
    // ends; it must not be stored.
    return FindFile(path, std::span(extensions.begin(), extensions.size()));
}

// Uses the same extensions as LoadText so that the two agree. A missing file is quiet, but a
// refused path is still logged by CheckPath.
bool Resources::Exists(std::string_view path) const {
    return CheckPath(path) && Locate(path, TextExtensions).has_value();
}

bool Resources::Exists(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    return CheckPath(path) && Locate(path, std::span(extensions.begin(), extensions.size())).has_value();
}

} // namespace engine
