/*
 * Offers static calls that hold no state and forward to core::utils::FileManager. Loading and
 * saving documents, as JSON text or as typed data, first sends the path through Dat, while the
 * delete, cache and resource calls leave it out.
 */
#pragma once
#include "core/files/FileManager.h"

#include <string>
#include <string_view>

namespace core::obsolete {

// The older facade over core::utils::FileManager, kept for code written against it: its documents carry a
// ".dat" ending and configuration resources sit under "Configs/". Nothing new should use it.
class FileManager {
public:
    using Current = core::utils::FileManager;

    static bool IsFileExists(std::string_view path) { return Current::IsFileExists(Dat(path)); }
    static utils::FileResult<std::string> LoadJson(std::string_view path) { return Current::Load(Dat(path)); }
    static utils::FileStatus SaveJson(std::string_view path, std::string_view text) {
        return Current::Save(Dat(path), text);
    }
    template <class T> static utils::FileResult<std::optional<T>> LoadData(std::string_view path) {
        return Current::Load<T>(Dat(path));
    }
    template <class T> static utils::FileStatus SaveData(std::string_view path, const T& data) {
        return Current::Save<T>(Dat(path), data);
    }

    // The path goes on unchanged, without the ending that the load and save calls add.
    static utils::FileStatus DeleteFile(std::string_view path) { return Current::DeleteFile(path); }
    static utils::FileStatus DeleteCache() { return Current::DeleteCache(); }
    static std::filesystem::path CacheFolderPath() { return Current::CacheFolderPath(); }
    template <class T> static utils::FileResult<std::optional<T>> LoadFromResources(std::string_view path) {
        return Current::LoadFromResources<T>(path);
    }
    template <class T>
    static utils::FileResult<std::optional<T>> LoadConfigFromResources(std::string_view fileName, bool isConfig) {
        // With isConfig true, "Shop.json" becomes "Configs/Shop.json"; with false it stays as it
        // is. The temporary string lives until the call returns.
        return Current::LoadFromResources<T>(isConfig ? "Configs/" + std::string(fileName) : std::string(fileName));
    }

private:
    // The ending is added without a check: "save" gives "save.dat", and "save.dat" gives
    // "save.dat.dat".
    static std::string Dat(std::string_view path) { return std::string(path) + ".dat"; }
};

} // namespace core::obsolete
