#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace core::utils {

// Why a file operation did not do what was asked. A missing file is not an error: reads answer the
// default for it.
enum class FileError {
    None = 0,
    NotConfigured, // FileManager::Configure was not called (or was reset)
    RefusedPath,   // absolute, empty, or with a ".." segment
    ReadFailed,    // the file exists but could not be read
    NotBase64,     // a text file whose content is not one line of standard Base64
    NotUtf8,       // the decoded bytes are not UTF-8
    InvalidJson,   // the text is not JSON
    TypeMismatch,  // the JSON is not a document of the requested type
    WriteFailed,   // the folder or file could not be written; the old file, if any, is untouched
    DeleteFailed,
};

constexpr std::string_view FileErrorName(FileError error) {
    switch (error) {
    case FileError::None: return "None";
    case FileError::NotConfigured: return "NotConfigured";
    case FileError::RefusedPath: return "RefusedPath";
    case FileError::ReadFailed: return "ReadFailed";
    case FileError::NotBase64: return "NotBase64";
    case FileError::NotUtf8: return "NotUtf8";
    case FileError::InvalidJson: return "InvalidJson";
    case FileError::TypeMismatch: return "TypeMismatch";
    case FileError::WriteFailed: return "WriteFailed";
    case FileError::DeleteFailed: return "DeleteFailed";
    }
    return "";
}

// The outcome of a write or delete. Every failure has already been logged once by the time the caller sees it.
struct FileStatus {
    FileError error = FileError::None;
    std::string message; // what went wrong, with the path; empty on success

    bool Ok() const { return error == FileError::None; }
    static FileStatus Fail(FileError error, std::string message) { return {error, std::move(message)}; }
};

// The outcome of a read: `value` is the default (empty text, no bytes, no document) when the file is missing
// and when the read failed; `error` tells the two apart.
template <class T> struct FileResult : FileStatus {
    T value{};

    FileResult() = default;
    FileResult(T v) : value(std::move(v)) {}
    FileResult(FileStatus status) : FileStatus(std::move(status)) {}
};

} // namespace core::utils
