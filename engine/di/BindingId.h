#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

// The identifier of a binding: a text or a value of some enumeration. The value carries its type, so
// MyEnum(0), OtherEnum(0) and "0" are three different identifiers.
class BindingId {
public:
    BindingId(std::string text) : _type(typeid(std::string)), _text(std::move(text)) {}
    BindingId(const char* text) : BindingId(std::string(text)) {}
    template <class E>
    requires std::is_enum_v<E> BindingId(E value)
        : _type(typeid(E)), _value(static_cast<std::int64_t>(value)) {}

    bool IsText() const { return _type == typeid(std::string); }
    // For messages: "\"Popup\"" or "core::ParentalControlShowMode(1)".
    std::string Describe() const;

    friend bool operator==(const BindingId&, const BindingId&) = default;
    friend std::strong_ordering operator<=>(const BindingId&, const BindingId&) = default;

private:
    std::type_index _type;
    std::int64_t _value = 0;
    std::string _text;
};

} // namespace engine
