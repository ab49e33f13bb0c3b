#pragma once
#include "platform/ads/StandInAdNetwork.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The desktop's advert script: a JSON object by zone id ("*" for the ids not listed), each entry
//   {"load": "fill"|"fail"|"never", "loadDelay": s, "failText": "...",
//    "show": "close"|"reward"|"fail"|"click", "closeAfter": s, "delivery": "worker"|"nextframe"|"inline"}
// with every field optional. A bad entry (unknown outcome, negative or non-number delay) is named in a
// log line and its zone keeps the default.
struct StandInAdScript {
    using Report = std::function<void(const std::string& message)>;

    // The default of a run: zones fill in 1 s, adverts reward (the rewarded ones) and close by themselves
    // after closeAfter seconds.
    static StandInZoneScript Default(double closeAfter);
    // Sets the default, then the entries of `text`. False (and a report) when the text is not a JSON object.
    static bool Apply(StandInAdNetwork& network, std::string_view text, const StandInZoneScript& fallback,
                      const Report& report);
    // As Apply, from a file; a file that cannot be read is reported and leaves the default.
    static bool ApplyFile(StandInAdNetwork& network, const std::string& path, const StandInZoneScript& fallback,
                          const Report& report);
};

} // namespace platform
