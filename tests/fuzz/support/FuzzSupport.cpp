/*
 * Holds the shared plumbing of the fuzz targets: scratch files, the failure report and the
 * silencing of logs. ResourceRoot::Put writes through WriteBytes into a folder below Scratch(),
 * and a write seen to fail ends in Fail. libFuzzer calls LLVMFuzzerInitialize once, before any
 * input.
 */
#include "support/FuzzSupport.h"

#include "engine/Log.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fuzzsupport {

namespace {
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "game-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
} // namespace

const std::filesystem::path& Scratch() {
    // Made at the first call and removed when statics are destroyed.
    static ScratchFolder folder;
    return folder.path;
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write the scratch file " + file.string());
}

void Fail(std::string_view what) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

ResourceRoot::ResourceRoot() : _root(Scratch() / "resources"), _resources({Scratch() / "resources"}) {
    std::filesystem::create_directories(_root);
}

void ResourceRoot::Put(std::string_view path, std::string_view bytes) const {
    WriteBytes(_root / path, bytes);
}

} // namespace fuzzsupport

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    return 0;
}
