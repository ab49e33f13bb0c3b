#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace core {

// A value of a named event parameter. The analytics SDK takes texts, 64-bit integers and doubles only;
// the other kinds are what reporters may still hand over (a plain int, a float, a flag, nothing at all):
// they are left out of the SDK event but still shown in the debug log line.
using AnalyticsValue = std::variant<std::monostate, std::string, std::int64_t, double, int, float, bool>;

struct AnalyticsParameter {
    std::string key;
    AnalyticsValue value;
};

// In the order the reporter added them, which is the order they are sent and logged in. Keys are expected
// to be unique.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The value as the debug log shows it: nothing for an absent value, numbers in invariant shortest form,
// flags as "True" or "False".
std::string AnalyticsValueText(const AnalyticsValue& value);

} // namespace core
