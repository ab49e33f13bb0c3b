#pragma once

namespace core::architecture {

// The base of a saved-game document; a derived document lists its members with CORE_JSON_RECORD.
struct AbstractSavesData {
    bool operator==(const AbstractSavesData&) const = default; // lets documents default their own
};

} // namespace core::architecture
