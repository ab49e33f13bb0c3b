#pragma once
// The one set of JSON conventions for app-cache files and packed resources:
// - enumerations are written as their member names and read from names in any letter case or from the
//   numbers of their members (specialize EnumNames next to the enum);
// - a pointer to a polymorphic base carries a "$type" member naming its runtime type, only when that type
//   differs from the declared one, and only names from the base's closed table (JsonTypes) are ever read;
// - reading is checked: a number out of range of its field, a fraction in an integer, a string where a
//   number belongs, an unknown enum name or type name throws JsonMismatch naming where it happened;
// - records (CORE_JSON_RECORD) keep their default for a member the JSON lacks and ignore members they do
//   not know; null reads as empty for texts, lists, maps, records and pointers, never for numbers or flags.
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core::utils {

// The JSON does not fit the type it is read into.
class JsonMismatch : public std::runtime_error {
public:
    JsonMismatch(std::string where, const std::string& what)
        : std::runtime_error(what), _where(std::move(where)), _what(what) {}
    // "Members[2].Kind" style location; empty at the document's root.
    const std::string& Where() const { return _where; }
    const std::string& What() const { return _what; }
    JsonMismatch Within(std::string_view segment) const {
        std::string where(segment);
        if (!_where.empty()) where += (_where.front() == '[' ? "" : ".") + _where;
        return JsonMismatch(std::move(where), _what);
    }
    std::string Describe() const { return _where.empty() ? _what : "at " + _where + ": " + _what; }

private:
    std::string _where;
    std::string _what;
};

// ---- enumerations ----

template <class E> struct EnumMember {
    E value;
    std::string_view name;
};

// Specialize for each enumeration that is written to JSON:
//   template <> struct core::utils::EnumNames<BuildType> {
//       static constexpr std::array<EnumMember<BuildType>, 3> Members{{{BuildType::Freemium, "Freemium"}, ...}};
//   };
// The specialization must be visible wherever the enum meets JSON, or it would be written as a number.
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::Members.size() } -> std::convertible_to<std::size_t>;
};

// The member's name; empty for a value that names no member.
template <NamedEnum E> constexpr std::string_view EnumName(E value) {
    for (const auto& member : EnumNames<E>::Members)
        if (member.value == value) return member.name;
    return {};
}

constexpr bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A member by name in any (ASCII) letter case.
template <NamedEnum E> constexpr std::optional<E> ParseEnumName(std::string_view name) {
    for (const auto& member : EnumNames<E>::Members)
        if (EqualsIgnoreAsciiCase(member.name, name)) return member.value;
    return std::nullopt;
}

// A member by number; numbers that name no member give nothing.
template <NamedEnum E> constexpr std::optional<E> EnumFromNumber(long long number) {
    for (const auto& member : EnumNames<E>::Members)
        if (static_cast<long long>(member.value) == number) return member.value;
    return std::nullopt;
}

// ---- polymorphic values ----

template <class T> void ReadValue(const nlohmann::json& json, T& out);
template <class T> void WriteValue(nlohmann::json& json, const T& value);

inline constexpr std::string_view TypeMember = "$type";

// The closed set of runtime types a pointer to Base may hold in a file, each under a stable name.
template <class Base> class JsonTypeTable {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<void(nlohmann::json&, const Base&)> write;
        std::function<std::unique_ptr<Base>(const nlohmann::json&)> read;
    };

    template <class Derived> JsonTypeTable& Add(std::string name) {
        static_assert(std::is_base_of_v<Base, Derived> && std::is_default_constructible_v<Derived>);
        _entries.push_back(Entry{
            std::move(name), std::type_index(typeid(Derived)),
            [](nlohmann::json& json, const Base& value) { WriteValue(json, static_cast<const Derived&>(value)); },
            [](const nlohmann::json& json) -> std::unique_ptr<Base> {
                auto made = std::make_unique<Derived>();
                ReadValue(json, *made);
                return made;
            }});
        return *this;
    }
    const Entry* FindByName(std::string_view name) const {
        for (const auto& entry : _entries)
            if (entry.name == name) return &entry;
        return nullptr;
    }
    const Entry* FindByType(std::type_index type) const {
        for (const auto& entry : _entries)
            if (entry.type == type) return &entry;
        return nullptr;
    }

private:
    std::vector<Entry> _entries;
};

// Specialize for each polymorphic base written to JSON:
//   template <> struct core::utils::JsonTypes<Shape> {
//       static const JsonTypeTable<Shape>& Table() {
//           static const auto table = JsonTypeTable<Shape>().Add<Circle>("Circle").Add<Square>("Square");
//           return table;
//       }
//   };
// Like EnumNames, it must be visible before any JSON use of a pointer to Base (right after the types).
template <class Base> struct JsonTypes;

template <class Base>
concept PolymorphicJson = std::is_polymorphic_v<Base> && requires {
    { JsonTypes<Base>::Table() } -> std::same_as<const JsonTypeTable<Base>&>;
};

// ---- writing ----

template <PolymorphicJson Base> void WritePolymorphic(nlohmann::json& json, const Base* value);

namespace detail {
template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class U, class A> struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class U, class C, class A> struct IsStringMap<std::map<std::string, U, C, A>> : std::true_type {};
template <class U, class H, class Q, class A>
struct IsStringMap<std::unordered_map<std::string, U, H, Q, A>> : std::true_type {};
template <class T> struct IsUniquePtr : std::false_type {};
template <class U> struct IsUniquePtr<std::unique_ptr<U>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

} // namespace detail

// Writes `value` into `json` only once the whole value is written. The library's own conversions leave a
// broken document behind when an element throws half-way (an unlisted polymorphic type deep in a list), so
// lists, maps, optionals and pointers are written here, each into a complete local document first.
template <class T> void WriteValue(nlohmann::json& json, const T& value) {
    nlohmann::json local;
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        local = value;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value) WriteValue(local, *value);
    } else if constexpr (detail::IsVector<T>::value) {
        local = nlohmann::json::array();
        for (const auto& item : value) WriteValue(local.emplace_back(), item);
    } else if constexpr (detail::IsStringMap<T>::value) {
        local = nlohmann::json::object();
        for (const auto& [key, item] : value) WriteValue(local[key], item);
    } else if constexpr (detail::IsUniquePtr<T>::value || detail::IsSharedPtr<T>::value) {
        if constexpr (PolymorphicJson<typename T::element_type>) WritePolymorphic(local, value.get());
        else if (value) WriteValue(local, *value);
    } else {
        nlohmann::adl_serializer<T>::to_json(local, value);
    }
    json = std::move(local);
}

template <PolymorphicJson Base> void WritePolymorphic(nlohmann::json& json, const Base* value) {
    if (!value) {
        json = nullptr;
        return;
    }
    const std::type_index runtime(typeid(*value));
    if constexpr (!std::is_abstract_v<Base>) {
        if (runtime == std::type_index(typeid(Base))) {
            WriteValue(json, *value);
            return;
        }
    }
    const auto* entry = JsonTypes<Base>::Table().FindByType(runtime);
    if (!entry)
        throw std::logic_error(std::string("JSON: runtime type ") + runtime.name() +
                               " is not in the type table of its base");
    nlohmann::json local;
    entry->write(local, *value);
    if (!local.is_object()) throw std::logic_error("JSON: a polymorphic value must be written as an object");
    local[std::string(TypeMember)] = entry->name;
    json = std::move(local);
}

template <PolymorphicJson Base> std::unique_ptr<Base> ReadPolymorphic(const nlohmann::json& json) {
    if (json.is_null()) return nullptr;
    if (!json.is_object()) throw JsonMismatch("", "expected an object, found " + std::string(json.type_name()));
    const auto found = json.find(TypeMember);
    if (found == json.end()) {
        if constexpr (std::is_abstract_v<Base>) {
            throw JsonMismatch("", "missing \"$type\" of an abstract type");
        } else {
            auto made = std::make_unique<Base>();
            ReadValue(json, *made);
            return made;
        }
    }
    if (!found->is_string()) throw JsonMismatch(std::string(TypeMember), "expected a type name");
    const auto& name = found->template get_ref<const std::string&>();
    const auto* entry = JsonTypes<Base>::Table().FindByName(name);
    if (!entry) throw JsonMismatch(std::string(TypeMember), "unknown type \"" + name + "\"");
    return entry->read(json);
}

// ---- checked reading ----

namespace detail {
[[noreturn]] inline void Expected(std::string_view what, const nlohmann::json& json) {
    throw JsonMismatch("", "expected " + std::string(what) + ", found " + std::string(json.type_name()) +
                               (json.is_primitive() && !json.is_null() ? " " + json.dump() : ""));
}

template <class I> I ReadInteger(const nlohmann::json& json) {
    using Limits = std::numeric_limits<I>;
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(Limits::max())) return static_cast<I>(v);
    } else if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        if (v >= static_cast<std::int64_t>(Limits::min()) &&
            (v < 0 || static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max())))
            return static_cast<I>(v);
    } else if (json.is_number_float()) {
        const double v = json.get<double>();
        // Whole numbers written with a fraction part ("3.0") are accepted. The limits of the wide types round
        // to powers of two as doubles, so the bounds are compared as min <= v < max + 1, which stays exact.
        if (std::isfinite(v) && v == std::trunc(v) && v >= static_cast<double>(Limits::min()) &&
            v < static_cast<double>(Limits::max()) + 1.0)
            return static_cast<I>(v);
        if (std::isfinite(v) && v != std::trunc(v)) Expected("a whole number", json);
    } else {
        Expected("a number", json);
    }
    throw JsonMismatch("", "number " + json.dump() + " out of range");
}

template <class E> E ReadEnum(const nlohmann::json& json) {
    if (json.is_string()) {
        const auto& name = json.get_ref<const std::string&>();
        if (auto value = ParseEnumName<E>(name)) return *value;
        throw JsonMismatch("", "unknown name \"" + name + "\"");
    }
    if (json.is_number_integer()) {
        if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(
                                                                          std::numeric_limits<long long>::max()))
            throw JsonMismatch("", "no member numbered " + json.dump());
        if (auto value = EnumFromNumber<E>(json.get<long long>())) return *value;
        throw JsonMismatch("", "no member numbered " + json.dump());
    }
    Expected("a member name or number", json);
}
} // namespace detail

template <class T> void ReadValue(const nlohmann::json& json, T& out) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        out = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) detail::Expected("true or false", json);
        out = json.get<bool>();
    } else if constexpr (NamedEnum<T>) {
        out = detail::ReadEnum<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "give the enum its names: specialize core::utils::EnumNames");
    } else if constexpr (std::is_integral_v<T>) {
        out = detail::ReadInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) detail::Expected("a number", json);
        const double v = json.get<double>();
        if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            throw JsonMismatch("", "number " + json.dump() + " out of range");
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null()) out.clear();
        else if (json.is_string()) out = json.get<std::string>();
        else detail::Expected("a text", json);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            typename T::value_type value{};
            ReadValue(json, value);
            out = std::move(value);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        T items;
        if (!json.is_null()) {
            if (!json.is_array()) detail::Expected("a list", json);
            items.reserve(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                try {
                    ReadValue(json[i], items.emplace_back());
                } catch (const JsonMismatch& e) {
                    throw e.Within("[" + std::to_string(i) + "]");
                }
            }
        }
        out = std::move(items);
    } else if constexpr (detail::IsStringMap<T>::value) {
        T items;
        if (!json.is_null()) {
            if (!json.is_object()) detail::Expected("an object", json);
            for (const auto& [key, item] : json.items()) {
                try {
                    ReadValue(item, items[key]);
                } catch (const JsonMismatch& e) {
                    throw e.Within(key);
                }
            }
        }
        out = std::move(items);
    } else if constexpr (detail::IsUniquePtr<T>::value || detail::IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        if constexpr (PolymorphicJson<Element>) {
            out = ReadPolymorphic<Element>(json);
        } else {
            if (json.is_null()) {
                out.reset();
            } else {
                auto made = std::make_unique<Element>();
                ReadValue(json, *made);
                out = std::move(made);
            }
        }
    } else {
        // A record: its from_json reads each member through ReadField.
        if (json.is_null()) {
            out = T{};
            return;
        }
        if (!json.is_object()) detail::Expected("an object", json);
        try {
            json.get_to(out);
        } catch (const nlohmann::json::exception& e) {
            throw JsonMismatch("", e.what());
        }
    }
}

// One member of a record: absent keeps what `out` holds (the record's default).
template <class T> void ReadField(const nlohmann::json& json, std::string_view key, T& out) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    try {
        ReadValue(*found, out);
    } catch (const JsonMismatch& e) {
        throw e.Within(key);
    }
}

} // namespace core::utils

namespace nlohmann {

template <core::utils::NamedEnum E> struct adl_serializer<E, void> {
    static void to_json(json& j, E value) {
        const auto name = core::utils::EnumName(value);
        if (name.empty()) j = static_cast<std::underlying_type_t<E>>(value);
        else j = std::string(name);
    }
    static void from_json(const json& j, E& value) { value = core::utils::detail::ReadEnum<E>(j); }
};

// This version of the library has no conversion of std::optional of its own.
template <class T> struct adl_serializer<std::optional<T>, void> {
    static void to_json(json& j, const std::optional<T>& value) {
        if (value) core::utils::WriteValue(j, *value);
        else j = nullptr;
    }
    static void from_json(const json& j, std::optional<T>& value) { core::utils::ReadValue(j, value); }
};

template <core::utils::PolymorphicJson B> struct adl_serializer<std::unique_ptr<B>, void> {
    static void to_json(json& j, const std::unique_ptr<B>& value) { core::utils::WritePolymorphic(j, value.get()); }
    static void from_json(const json& j, std::unique_ptr<B>& value) { value = core::utils::ReadPolymorphic<B>(j); }
};

template <core::utils::PolymorphicJson B> struct adl_serializer<std::shared_ptr<B>, void> {
    static void to_json(json& j, const std::shared_ptr<B>& value) { core::utils::WritePolymorphic(j, value.get()); }
    static void from_json(const json& j, std::shared_ptr<B>& value) { value = core::utils::ReadPolymorphic<B>(j); }
};

} // namespace nlohmann

// Defines to_json and from_json of a record with the given members, in the record's namespace:
//   struct Zone { std::string Id; AdType Type = AdType::Unknown; int Weight = 1; };
//   CORE_JSON_RECORD(Zone, Id, Type, Weight)
// Members are written under their own names; reading follows the rules at the top of this file.
#define CORE_JSON_FIELD_TO(member) ::core::utils::WriteValue(core_local[#member], core_value.member);
#define CORE_JSON_FIELD_FROM(member) ::core::utils::ReadField(core_json, #member, core_value.member);
#define CORE_JSON_RECORD(Type, ...)                                                                          \
    inline void to_json(nlohmann::json& core_json, const Type& core_value) {                                 \
        nlohmann::json core_local = nlohmann::json::object();                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CORE_JSON_FIELD_TO, __VA_ARGS__))                           \
        core_json = std::move(core_local);                                                                   \
    }                                                                                                        \
    inline void from_json(const nlohmann::json& core_json, Type& core_value) {                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CORE_JSON_FIELD_FROM, __VA_ARGS__))                         \
    }
