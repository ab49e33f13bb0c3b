#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// JSON that comes from outside (resources, cache files, downloads) read without letting it end the game:
// every error of the library is caught, and a document nested deeper than MaxDepth is refused before it is
// read, because copying, comparing or dumping a value recurses once per level.
class JsonText {
public:
    static constexpr int MaxDepth = 128;

    // The document, or none with `error` saying why (syntax, a number out of range, nesting, ...).
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
    // Whether arrays and objects nest more than `limit` levels deep. Brackets inside strings do not count.
    static bool NestsDeeperThan(std::string_view text, int limit);
    // A value for a log line, never longer than about MaxSummary characters and never recursive: a number,
    // flag or text as written, an array or object by its size.
    static std::string Summary(const nlohmann::json& value);
    static constexpr std::size_t MaxSummary = 80;
};

} // namespace engine
