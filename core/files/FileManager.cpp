/*
 * Reads, writes and deletes files in one cache folder, storing text as Base64 and byte data
 * unchanged, and looks up packed text resources. Calls that take a cache path go through Resolve
 * first, which checks it and joins it to the folder, and they return its refusal before touching
 * the file. The shared state is one static Configuration, filled by Configure and cleared by
 * Reset, so Configure has to run before anything else can succeed. The header's typed templates
 * sit on top: they get text from Load or LoadResourceText, parse it with ParseJson and report a
 * wrong shape through Mismatch.
 */
#include "core/files/FileManager.h"

#include "core/files/Base64.h"
#include "engine/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/Resources.h"

#include <system_error>

namespace core::utils {
namespace {

constexpr std::string_view Tag = "FileManager";

struct Configuration {
    std::filesystem::path dataFolder;
    // Borrowed, not owned: Reset drops the pointer and deletes nothing.
    const engine::Resources* resources = nullptr;
    // A flag of its own, because an empty folder and null resources can also be configured, so
    // neither can stand for "not configured".
    bool configured = false;
};

// Built on the first call and returned by reference, so Configure and Reset change the very object
// the other methods read.
Configuration& State() {
    static Configuration state;
    return state;
}

// Refuses ".." as a whole segment, not as a substring: "a/.." splits into "a" and ".." and fails,
// while "..a" and "a..b" pass.
bool IsSafeRelative(std::string_view path) {
    // A leading slash must go because joining an absolute path with the / operator would discard
    // the cache folder. A zero byte would end the path early in system calls that take C strings.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    // The <= admits the empty segment after a trailing slash; start then passes the size and the
    // loop ends.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length;
        // The second byte's range narrows for four lead bytes below. For ED A0 80, a surrogate,
        // high becomes 9F, so A0 is refused.
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (c < 0x80)
            length = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else
            return false;
        // A sequence cut off by the end of the text is refused here, before the loop below would
        // read past it.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

std::string Quote(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

} // namespace

void FileManager::Configure(std::filesystem::path persistentDataFolder, const engine::Resources* resources) {
    auto& state = State();
    state.dataFolder = std::move(persistentDataFolder);
    state.resources = resources;
    state.configured = true;
}

void FileManager::Reset() {
    State() = Configuration{};
}

bool FileManager::IsConfigured() {
    return State().configured;
}

FileStatus FileManager::Fail(FileError error, std::string message) {
    // Logged before the return moves the message away.
    engine::LogWarning(Tag, message);
    return FileStatus::Fail(error, std::move(message));
}

// Called by the header's ParseDocument once the JSON has parsed but does not fit the requested
// type.
FileStatus FileManager::Mismatch(std::string_view kind, std::string_view path, std::string_view detail) {
    return Fail(FileError::TypeMismatch, "the " + std::string(kind) + " " + Quote(path) +
                                             " does not fit its type: " + std::string(detail));
}

std::filesystem::path FileManager::CacheFolderPath() {
    const auto& state = State();
    if (!state.configured) return {};
    auto folder = state.dataFolder / CacheFolderName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A failure is logged but the path is returned all the same, so a non-empty result does not
    // prove that the folder exists.
    if (ec) engine::LogWarning(Tag, "cannot create " + folder.string() + ": " + ec.message());
    return folder;
}

// Even a read or an existence check creates the cache folder, since the path comes from
// CacheFolderPath.
FileResult<std::filesystem::path> FileManager::Resolve(std::string_view path) {
    using Result = FileResult<std::filesystem::path>;
    if (!IsConfigured())
        return Result(Fail(FileError::NotConfigured, "not configured, cannot reach " + Quote(path)));
    if (!IsSafeRelative(path))
        return Result(Fail(FileError::RefusedPath, "refused path outside the cache folder: " + Quote(path)));
    return Result(CacheFolderPath() / std::filesystem::path(path));
}

// A refused path and a directory both answer false; the refusal is also logged.
bool FileManager::IsFileExists(std::string_view path) {
    const auto file = Resolve(path);
    if (!file.Ok()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(file.value, ec);
}

FileStatus FileManager::DeleteFile(std::string_view path) {
    const auto file = Resolve(path);
    if (!file.Ok()) return file;
    std::error_code ec;
    std::filesystem::remove(file.value, ec);
    // The outcome rests on ec alone: remove returns false without an error for a missing file,
    // which counts as success.
    if (ec)
        return Fail(FileError::DeleteFailed, "cannot delete " + file.value.string() + ": " + ec.message());
    return {};
}

// Joins the folder path itself, because CacheFolderPath would first create the folder that is
// about to be removed.
FileStatus FileManager::DeleteCache() {
    if (!IsConfigured()) return Fail(FileError::NotConfigured, "not configured, no cache to delete");
    // An empty or relative data folder would put the working folder's "AppCache" at stake.
    if (State().dataFolder.empty() || State().dataFolder.is_relative())
        return Fail(FileError::RefusedPath, "refusing to delete the cache of the data folder \"" +
                                                 State().dataFolder.string() + "\": not an absolute path");
    // remove_all takes a symbolic link away without following it.
    const auto folder = State().dataFolder / CacheFolderName;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (ec) return Fail(FileError::DeleteFailed, "cannot delete " + folder.string() + ": " + ec.message());
    return {};
}

FileResult<std::vector<std::uint8_t>> FileManager::LoadBytes(std::string_view path) {
    using Result = FileResult<std::vector<std::uint8_t>>;
    const auto file = Resolve(path);
    // The cast passes on just the error and message, leaving the value empty.
    if (!file.Ok()) return Result(static_cast<const FileStatus&>(file));
    std::error_code ec;
    // Checked before reading, so that a missing file gives empty bytes without an error instead of
    // ReadFailed.
    if (!std::filesystem::exists(file.value, ec)) return {};
    auto bytes = engine::ReadFile(file.value, MaxBytesFileSize, true); // logs its failure
    // FileStatus::Fail builds the status without logging; this class's Fail would log the same
    // failure twice.
    if (!bytes) return Result(FileStatus::Fail(FileError::ReadFailed, "cannot read " + file.value.string()));
    return Result(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
}

FileStatus FileManager::SaveBytes(std::string_view path, std::span<const std::uint8_t> bytes) {
    const auto file = Resolve(path);
    if (!file.Ok()) return file;
    if (bytes.size() > MaxBytesFileSize)
        return Fail(FileError::WriteFailed, "refused to write " + Quote(path) + ": larger than " +
                                                std::to_string(MaxBytesFileSize) + " bytes");
    // The length is passed along, so zero bytes inside the data do not end it.
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::WriteFileAtomic(file.value, view)) // logs its failure
        return FileStatus::Fail(FileError::WriteFailed, "cannot write " + file.value.string());
    return {};
}

FileResult<std::string> FileManager::Load(std::string_view path) {
    using Result = FileResult<std::string>;
    const auto file = Resolve(path);
    if (!file.Ok()) return Result(static_cast<const FileStatus&>(file));
    std::error_code ec;
    if (!std::filesystem::exists(file.value, ec)) return {};
    // The limit applies to the stored Base64, before decoding.
    const auto raw = engine::ReadFile(file.value, MaxDocumentFileSize, true); // logs its failure
    if (!raw) return Result(FileStatus::Fail(FileError::ReadFailed, "cannot read " + file.value.string()));
    auto text = Base64Decode(*raw);
    if (!text)
        return Result(Fail(FileError::NotBase64, "the file " + Quote(path) + " is not Base64 (" +
                                                     std::to_string(raw->size()) + " bytes)"));
    if (!IsUtf8(*text))
        return Result(Fail(FileError::NotUtf8, "the file " + Quote(path) + " is not UTF-8 text"));
    return Result(std::move(*text));
}

FileStatus FileManager::Save(std::string_view path, std::string_view text) {
    const auto file = Resolve(path);
    if (!file.Ok()) return file;
    if (!IsUtf8(text))
        return Fail(FileError::WriteFailed, "refused to write non-UTF-8 text to " + Quote(path));
    // Base64 turns 3 bytes into 4 characters, so the limit of 8,388,608 stored characters holds
    // 6,291,456 bytes of text; one byte more encodes to 8,388,612 and is refused.
    const std::string encoded = Base64Encode(text);
    // What could not be read back is not written: the old file stays.
    if (encoded.size() > MaxDocumentFileSize)
        return Fail(FileError::WriteFailed, "refused to write " + Quote(path) + ": larger than " +
                                                std::to_string(MaxDocumentFileSize) + " bytes");
    if (!engine::WriteFileAtomic(file.value, encoded)) // logs its failure
        return FileStatus::Fail(FileError::WriteFailed, "cannot write " + file.value.string());
    return {};
}

std::string FileManager::ResourcePath(std::string_view path) {
    // In "Configs/v1.2/Popups" the last segment starts at 13 and the last dot is at 10, so nothing
    // is cut. With ".json" added the dot is at 19 and the first 19 characters remain.
    const std::size_t segment = path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1;
    const std::size_t dot = path.rfind('.');
    // A dot that starts the segment belongs to the name (".hidden"), not to an extension.
    if (dot == std::string_view::npos || dot <= segment) return std::string(path);
    return std::string(path.substr(0, dot));
}

FileResult<std::optional<std::string>> FileManager::LoadResourceText(std::string_view resourcePath) {
    using Result = FileResult<std::optional<std::string>>;
    const auto& state = State();
    if (!state.configured)
        return Result(
            Fail(FileError::NotConfigured, "not configured, cannot load resource " + Quote(resourcePath)));
    // Null resources are a valid configuration, so the answer is "none" without an error, unlike
    // the unconfigured case above.
    if (!state.resources) {
        engine::LogWarning(Tag, "no resources configured, resource " + Quote(resourcePath) + " not found");
        return {};
    }
    return Result(state.resources->LoadText(resourcePath)); // logs a missing or refused path
}

// The kind and path serve the message alone; the parser's own error text is appended to them.
FileResult<nlohmann::json> FileManager::ParseJson(std::string_view text, std::string_view kind,
                                                  std::string_view path) {
    std::string error;
    if (auto json = engine::JsonText::Parse(text, error)) return FileResult<nlohmann::json>(std::move(*json));
    return FileResult<nlohmann::json>(Fail(
        FileError::InvalidJson, "the " + std::string(kind) + " " + Quote(path) + " is not JSON: " + error));
}

} // namespace core::utils
