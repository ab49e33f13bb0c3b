#pragma once
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `target` with `bytes` so that a crash leaves either the old file or the new one,
// never a part of either: the bytes go to a temporary file in the same folder, are synced to disk, and the
// temporary file is renamed over the target. Missing parent folders are created. Answers false, with a log
// line, when any step fails; the target is then untouched and no temporary file is left behind.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes);

// The whole content of a file, byte for byte. Empty when the file is absent (quietly), cannot be read or
// holds more than `maxBytes` (with a log line; a device or pipe that never ends stops there too).
// With `regularOnly`, anything but a regular file (a FIFO, a device, a socket, a folder) is refused with a
// log line without waiting on it: the form for files in the data folder, which a hostile disk may swap.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max(),
                                    bool regularOnly = false);

// True when nothing is at `path` or a regular file is (links followed): what may be opened for appending
// without blocking on a FIFO or writing into a device.
bool AbsentOrRegularFile(const std::filesystem::path& path);

} // namespace engine
