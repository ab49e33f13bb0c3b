#pragma once

namespace core {

// Stored and compared by value; the names are the system's own.
enum class DeviceType { none = 0, phone = 1, tablet = 2 };

} // namespace core
