/*
 * Gives each test a folder of its own on disk, with helpers to fill and list it. The constructor
 * makes the folder and the destructor removes it, so paths taken from it are good only while the
 * object lives.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace storagetest {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X in place, so the string then holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-storage-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would delete the folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    // Writes a file without the code under test, creating its folders.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
        const auto file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Direct children only, in no particular order.
        for (const auto& entry : std::filesystem::directory_iterator(_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path _path;
};

} // namespace storagetest
