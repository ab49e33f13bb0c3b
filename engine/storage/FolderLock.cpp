#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine {

bool FolderLock::Acquire(const std::filesystem::path& folder) {
    Release();
    _heldElsewhere = false;
    _error.clear();
    const std::filesystem::path file = folder / FileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        _error = "cannot make " + file.string() + ": " + std::system_category().message(errno);
        return false;
    }
    // flock, not fcntl locks: those belong to the process, so a second holder inside it would not be refused.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        _heldElsewhere = errno == EWOULDBLOCK;
        _error = _heldElsewhere
                     ? "the folder " + folder.string() + " is in use by another running copy"
                     : "cannot lock " + file.string() + ": " + std::system_category().message(errno);
        ::close(fd);
        return false;
    }
    _fd = fd;
    return true;
}

void FolderLock::Release() {
    if (_fd < 0) return;
    ::close(_fd); // closing the last descriptor lets the lock go
    _fd = -1;
}

} // namespace engine
