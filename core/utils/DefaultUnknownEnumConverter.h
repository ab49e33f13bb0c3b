#pragma once
#include "core/files/JsonSettings.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace core::utils {

// Reads an enumeration as the usual JSON rules do (a member name in any letter case, or a member's
// number), but where that fails (an unknown name or number, or no name or number at all) it gives the
// member numbered `defaultValue` instead of failing, so a server that learns a new member does not break
// older apps. Writing is the usual one: the member's name.
class DefaultUnknownEnumConverter {
public:
    DefaultUnknownEnumConverter() = default;
    explicit DefaultUnknownEnumConverter(int defaultValue) : _defaultValue(defaultValue) {}

    int DefaultValue() const { return _defaultValue; }

    // Only for named enumerations that have a member numbered defaultValue.
    template <class E> bool CanConvert() const {
        if constexpr (NamedEnum<E>)
            return EnumFromNumber<E>(_defaultValue).has_value();
        else
            return false;
    }

    // Without a member numbered defaultValue the read's own mismatch is thrown: that is a mistake in the
    // code, not in the data.
    template <NamedEnum E> E ReadJson(const nlohmann::json& json) const {
        E value{};
        try {
            ReadValue(json, value);
            return value;
        } catch (const JsonMismatch&) {
            if (auto fallback = EnumFromNumber<E>(_defaultValue)) return *fallback;
            throw;
        }
    }
    template <NamedEnum E> void WriteJson(nlohmann::json& json, E value) const { json = value; }

    // A record member read through this converter; an absent member keeps what `out` holds.
    template <NamedEnum E> void ReadField(const nlohmann::json& json, std::string_view key, E& out) const {
        if (const auto found = json.find(key); found != json.end()) out = ReadJson<E>(*found);
    }

private:
    int _defaultValue = 0;
};

} // namespace core::utils
