#pragma once
#include "core/files/FileResult.h"
#include "core/files/JsonSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Resources;
}

namespace core::utils {

// The app-cache files: documents under "<persistent data folder>/AppCache".
//
// A static facade, so that any code can reach the cache, but its state is set, not found: the app calls
// Configure once at start with the persistent data folder and its packed resources; tests configure a
// temporary folder and Reset afterwards. Before Configure every operation fails with NotConfigured.
//
// File format: a text file is exactly one line of standard Base64 (with "=" padding, no line break) of the
// UTF-8 bytes of its text; a typed document is that text holding indented JSON written with JsonSettings.
// Bytes files hold their bytes unchanged.
//
// Paths are relative to the cache folder, with '/' separators; an empty or absolute path, or one with a ".."
// segment, is refused with a log line, so nothing outside the cache is ever touched.
//
// Reads answer the default for a missing file: empty text, no bytes, no document (an empty optional).
// Anything else that goes wrong is logged once and reported in the result's error, with the default as
// value; a read never changes or removes a file, so a damaged file stays for the caller to replace.
// Writes go to a temporary file renamed over the old one (engine::WriteFileAtomic): a crash or kill during
// a write leaves the old file or the new one, whole. Main thread only; every call completes before it
// returns.
class FileManager {
public:
    static constexpr std::string_view CacheFolderName = "AppCache";
    // Files of the cache stop there, read or written, with a log line: far above any document the game
    // keeps, so a file swapped for an endless device or a huge one costs no more than this.
    static constexpr std::size_t MaxDocumentFileSize = 8u << 20; // as stored, in Base64
    static constexpr std::size_t MaxBytesFileSize = 8u << 20;

    // `resources` (may be null: LoadFromResources then finds nothing) must outlive the configuration.
    static void Configure(std::filesystem::path persistentDataFolder, const engine::Resources* resources);
    static void Reset();
    static bool IsConfigured();

    // "<persistent data folder>/AppCache", created when missing at every call. Empty when not configured.
    static std::filesystem::path CacheFolderPath();

    static bool IsFileExists(std::string_view path);
    // Nothing to do for a missing file.
    static FileStatus DeleteFile(std::string_view path);
    // Removes the cache folder with everything in it; the next operation makes it again, empty.
    static FileStatus DeleteCache();

    // Missing or empty file: empty text and no error.
    static FileResult<std::string> Load(std::string_view path);
    // Replaces the file with Base64 of the UTF-8 text, creating its folders. Text that is not UTF-8 is
    // refused (WriteFailed) and the old file kept.
    static FileStatus Save(std::string_view path, std::string_view text);

    static FileResult<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    static FileStatus SaveBytes(std::string_view path, std::span<const std::uint8_t> bytes);

    // A document of type T, or none when the file is missing or holds the empty text. Invalid Base64,
    // invalid UTF-8, invalid JSON and JSON of another shape are errors (NotBase64, NotUtf8, InvalidJson,
    // TypeMismatch).
    template <class T> static FileResult<std::optional<T>> Load(std::string_view path) {
        const auto text = Load(path);
        if (!text.Ok()) return FileResult<std::optional<T>>(static_cast<const FileStatus&>(text));
        if (text.value.empty()) return {};
        return ParseDocument<T>(text.value, "file", path);
    }

    // Writes `data` as indented JSON. A text goes through Save(path, text); to store a JSON string document
    // call Save(path, nlohmann::json(text).dump()).
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static FileStatus
        Save(std::string_view path, const T& data) {
        std::string json;
        if (auto status = WriteDocument(data, path, json); !status.Ok()) return status;
        return Save(path, json);
    }

    // A JSON text resource packed into the app (plain JSON, not Base64), by path with or without extension:
    // the extension of the last path segment is cut ("Configs/v1.2/Popups.json" -> "Configs/v1.2/Popups").
    // A missing resource gives none; invalid JSON or JSON of another shape is an error.
    template <class T> static FileResult<std::optional<T>> LoadFromResources(std::string_view path) {
        const auto resource = ResourcePath(path);
        const auto text = LoadResourceText(resource);
        if (!text.Ok()) return FileResult<std::optional<T>>(static_cast<const FileStatus&>(text));
        if (!text.value) return {};
        return ParseDocument<T>(*text.value, "resource", resource);
    }

    // A document of type T from text that came from elsewhere (a server's answer), with the checks of a
    // file: invalid JSON is InvalidJson, JSON of another shape TypeMismatch, each logged naming `where` and
    // the place in the document. With `objectOnly`, JSON that is not an object (null, a list, a number) is a
    // TypeMismatch too, where a file's null would read as the empty record.
    template <class T>
    static FileResult<std::optional<T>> ParseText(std::string_view text, std::string_view kind, std::string_view where,
                                                  bool objectOnly = false) {
        return ParseDocument<T>(text, kind, where, objectOnly);
    }

    // The text of a packed resource, as LoadFromResources finds it; none when it is missing.
    static FileResult<std::optional<std::string>> LoadResource(std::string_view path) {
        return LoadResourceText(ResourcePath(path));
    }

    // The resource path LoadFromResources looks up.
    static std::string ResourcePath(std::string_view path);

private:
    static FileResult<std::filesystem::path> Resolve(std::string_view path); // logs a refusal
    static FileResult<std::optional<std::string>> LoadResourceText(std::string_view resourcePath);
    static FileResult<nlohmann::json> ParseJson(std::string_view text, std::string_view kind,
                                                std::string_view path);
    static FileStatus Fail(FileError error, std::string message); // logs
    static FileStatus Mismatch(std::string_view kind, std::string_view path, std::string_view detail);

    template <class T>
    static FileResult<std::optional<T>> ParseDocument(std::string_view text, std::string_view kind,
                                                      std::string_view path, bool objectOnly = false) {
        auto json = ParseJson(text, kind, path);
        if (!json.Ok()) return FileResult<std::optional<T>>(static_cast<const FileStatus&>(json));
        if (objectOnly && !json.value.is_object())
            return FileResult<std::optional<T>>(
                Mismatch(kind, path, "expected an object, found " + std::string(json.value.type_name())));
        static_assert(std::is_default_constructible_v<T>, "a document type needs a default constructor");
        T value{};
        try {
            ReadValue(json.value, value);
        } catch (const JsonMismatch& e) {
            return FileResult<std::optional<T>>(Mismatch(kind, path, e.Describe()));
        } catch (const std::exception& e) {
            return FileResult<std::optional<T>>(Mismatch(kind, path, e.what()));
        }
        return FileResult<std::optional<T>>(std::optional<T>(std::move(value)));
    }

    template <class T>
    static FileStatus WriteDocument(const T& data, std::string_view path, std::string& out) {
        try {
            nlohmann::json json;
            WriteValue(json, data);
            out = json.dump(2);
        } catch (const std::exception& e) {
            return Fail(FileError::TypeMismatch,
                        "cannot write " + std::string(path) + " as JSON: " + e.what());
        }
        return {};
    }
};

} // namespace core::utils
