/*
 * Puts a guard around the JSON library: text is scanned for depth before the recursive parser sees
 * it, library exceptions become an error string, and values are cut short for log lines.
 */
#include "engine/storage/JsonText.h"

namespace engine {

bool JsonText::NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" answers true at the third bracket, while "[][][]" never
            // gets past depth 1.
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closer at depth 0 is not counted; a negative depth would let that many extra
            // levels through later.
            --depth;
        }
    }
    return false;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string& error) {
    if (NestsDeeperThan(text, MaxDepth)) {
        error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::string JsonText::Summary(const nlohmann::json& value) {
    if (value.is_array()) return "an array of " + std::to_string(value.size());
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " members";
    if (value.is_binary()) return "binary data";
    // A primitive does not recurse; invalid UTF-8 in a text must not throw here.
    std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > MaxSummary) {
        shown.resize(MaxSummary);
        // Cut at a code point's start so the line stays UTF-8.
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
            shown.pop_back();
        // The loop stops at the lead byte, which goes too, even when its character was complete at
        // the cut. So at most four bytes are lost before the dots.
        if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
        shown += "...";
    }
    return shown;
}

} // namespace engine
