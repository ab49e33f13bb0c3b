/*
 * Adds "-Show" or "-Click" to the caller's text and logs the result.
 */
#include "core/analytics/CtrKrtEventsGroup.h"

#include <string>

namespace core {

void CtrKrtEventsGroup::Report(std::string_view what, Action action) {
    LogEvent(std::string(what) + (action == Action::Show ? "-Show" : "-Click"));
}

} // namespace core
