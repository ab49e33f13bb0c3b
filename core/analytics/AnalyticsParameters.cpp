/*
 * Turns a parameter value of any kind into text by choosing a branch for the type it holds.
 */
#include "core/analytics/AnalyticsParameters.h"

#include <charconv>
#include <type_traits>

namespace core {

namespace {
// The result does not depend on the locale, so 0.5 gives "0.5" everywhere. The buffer is larger
// than the shortest form of any number type used here.
template <class N> std::string NumberText(N number) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    if (error != std::errc{}) return {};
    return std::string(buffer, end);
}
} // namespace

std::string AnalyticsValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else
                return NumberText(v);
        },
        value);
}

} // namespace core
