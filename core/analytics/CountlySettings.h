#pragma once
#include <string_view>

namespace core {

// The key of an analytics service this app does not use: always empty.
struct CountlySettings {
    static constexpr std::string_view AppKey = "";
};

} // namespace core
