#pragma once
#include "engine/device/DeviceServices.h"

#include <string>

namespace core {

// "yyyy-MM-dd HH:mm:ss (UTC+hh)": the local time on a 24-hour clock with the whole hours of its offset
// from UTC, in digits whatever the machine's locale. An offset of +05:30 shows as +05, -00:30 as -00.
std::string LocalTimeText(const engine::LocalDateTime& local);

} // namespace core
