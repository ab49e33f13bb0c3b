#pragma once
#include <nlohmann/json.hpp>

#include <concepts>
#include <memory>
#include <type_traits>

namespace engine::di {

template <class> inline constexpr bool AlwaysFalse = false;

// How an authoring data asset becomes a T, in this order of preference:
//   static T FromJson(const nlohmann::json&)                     (or returning std::unique_ptr<T>)
//   void from_json(const nlohmann::json&, T&) found by lookup    (nlohmann's own convention, its macros too)
// Either may throw nlohmann::json::exception on a document of the wrong shape.
template <class T> std::unique_ptr<T> ParseJsonData(const nlohmann::json& json) {
    if constexpr (requires {
                      { T::FromJson(json) } -> std::convertible_to<std::unique_ptr<T>>;
                  }) {
        return T::FromJson(json);
    } else if constexpr (requires {
                             { T::FromJson(json) } -> std::convertible_to<T>;
                         }) {
        return std::make_unique<T>(T::FromJson(json));
    } else if constexpr (requires(T & value) { json.get_to(value); }) {
        auto value = std::make_unique<T>();
        json.get_to(*value);
        return value;
    } else {
        static_assert(AlwaysFalse<T>,
                      "a data resource type needs static FromJson(const nlohmann::json&) or from_json");
    }
}

} // namespace engine::di
