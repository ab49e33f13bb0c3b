#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Keeps one running program per folder: an advisory lock on a file in it, held while this object lives and
// let go by the system when the program ends in any way, a crash included. Main thread only.
class FolderLock {
public:
    static constexpr const char* FileName = ".lock";

    FolderLock() = default;
    ~FolderLock() { Release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False, with the reason in Error(), when another holder has the folder or the lock file cannot be made.
    bool Acquire(const std::filesystem::path& folder);
    void Release();
    bool Held() const { return _fd >= 0; }
    // Whether the refusal was another holder rather than a failure to make the lock file.
    bool HeldElsewhere() const { return _heldElsewhere; }
    const std::string& Error() const { return _error; }

private:
    int _fd = -1;
    bool _heldElsewhere = false;
    std::string _error;
};

} // namespace engine
