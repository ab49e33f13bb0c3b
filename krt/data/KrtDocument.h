#pragma once
#include "core/files/FileManager.h"
#include "krt/data/AppInfoData.h"
#include "krt/data/FeaturedData.h"
#include "krt/data/IconData.h"

#include <optional>
#include <string>
#include <string_view>

namespace krt::data {

// Server texts that become clicks: a link without an allowed scheme reads as empty, with a log line.
void CheckLinks(AppInfoData& record, std::string_view where);
void CheckLinks(FeaturedData& record, std::string_view where);
void CheckLinks(IconData& record, std::string_view where);
template <class T> void CheckLinks(T&, std::string_view) {}

// A configuration document from its JSON text (a server's answer, a cache file's text, a packed copy).
// Only a whole JSON object of the record's shape is received: anything else (not JSON, null, a list, a
// number, a wrong type anywhere) gives nothing, with one log line naming `where` and the place in the
// document, never a partly read record. Empty text gives nothing without a line.
class KrtDocument {
public:
    template <class T> static std::optional<T> Read(std::string_view text, std::string_view where) {
        if (text.empty()) return std::nullopt;
        auto parsed = core::utils::FileManager::ParseText<T>(text, "document", where, true);
        if (!parsed.Ok() || !parsed.value) return std::nullopt;
        CheckLinks(*parsed.value, where);
        return std::move(parsed.value);
    }
};

} // namespace krt::data
