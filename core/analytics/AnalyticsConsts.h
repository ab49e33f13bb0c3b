#pragma once
#include "engine/Math.h"

#include <string_view>

namespace core {

struct AnalyticsConsts {
    // The one event every report is sent as.
    static constexpr std::string_view AnalyticsRoot = "HALVORN_ANALYTICS";
    static constexpr std::string_view LogTag = "ANALYTICS";
    static constexpr engine::Color LogColor{1.0f, 0.0f, 1.0f}; // magenta
};

} // namespace core
