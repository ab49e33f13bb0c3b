#pragma once
#include "core/files/JsonSettings.h"
#include "core/utils/DefaultUnknownEnumConverter.h"
#include "krt/data/KrtDateTime.h"

#include <nlohmann/json.hpp>

namespace krt::data {

// The base of the seven top-level documents. The server never sends the stamps: the data holder sets
// them when it takes a record.
struct AbstractKrtData {
    // Local wall-clock time, kept in the cache as ISO 8601 with its offset.
    KrtTime LastUpdateTime = KrtDateTime::Min();
    // Seconds on the holder's monotonic clock when it took the record; ages are measured on it. Not stored.
    double MonotonicStamp = 0;
};

// ---- JSON helpers shared by the record files ----

inline void WriteKrtBase(nlohmann::json& json, const AbstractKrtData& data) {
    json["LastUpdateTime"] = KrtDateTime::ToLocalIso(data.LastUpdateTime);
}

inline void ReadKrtBase(const nlohmann::json& json, AbstractKrtData& data) {
    const auto found = json.find("LastUpdateTime");
    if (found == json.end() || found->is_null()) return;
    if (!found->is_string()) throw core::utils::JsonMismatch("LastUpdateTime", "expected a date text");
    const auto time = KrtDateTime::ParseIso(found->get_ref<const std::string&>());
    if (!time) throw core::utils::JsonMismatch("LastUpdateTime", "expected an ISO 8601 date, found " + found->dump());
    data.LastUpdateTime = *time;
}

// A member a newer server may give a value this app does not know: that reads as the member numbered 0.
template <class E> void ReadLenientField(const nlohmann::json& json, std::string_view key, E& out) {
    core::utils::DefaultUnknownEnumConverter().ReadField(json, key, out);
}

} // namespace krt::data
