#pragma once
#include "engine/storage/Resources.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What every fuzz target shares: quiet logs (set up before the first input, since a target runs millions
// of inputs and most are meant to be refused with a log line), a scratch folder of the process, and a way
// to report a broken property so that libFuzzer keeps the input that broke it.
namespace fuzzsupport {

// A folder of this process (under /dev/shm when there is one), emptied and removed at exit.
const std::filesystem::path& Scratch();
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// A property the code must keep failed: prints it and aborts, which libFuzzer reports as a crash.
[[noreturn]] void Fail(std::string_view what);
inline void Check(bool ok, std::string_view what) {
    if (!ok) Fail(what);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A resource root of its own holding one file the input becomes, for the loaders that read resources.
class ResourceRoot {
public:
    ResourceRoot();
    // Replaces the file at `path` (with its extension) with `bytes`.
    void Put(std::string_view path, std::string_view bytes) const;
    const engine::Resources& Resources() const { return _resources; }

private:
    std::filesystem::path _root;
    engine::Resources _resources;
};

} // namespace fuzzsupport
