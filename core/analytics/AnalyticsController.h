#pragma once
#include <map>
#include <string>
#include <string_view>

namespace core {

// An older analytics entry point kept for callers that still name it: every call does nothing. Reports go
// through BaseEventsSender.
class AnalyticsController {
public:
    static void LogEvent(std::string_view /*category*/, std::string_view /*parameter*/, std::string_view /*value*/) {}
    static void LogEvent(std::string_view /*category*/, std::string_view /*parameter*/, float /*value*/) {}
    static void LogEventToAppMetrica(std::string_view /*message*/,
                                     const std::map<std::string, std::string>& /*parameters*/) {}

    void ExampleEvents() {}
};

} // namespace core
