/*
 * Reads and writes whole files through POSIX descriptors. A write goes to a randomly named sibling
 * file, which is synced, closed and renamed over the target, after which the folder is synced too;
 * that order is what keeps a half-written target from being seen. A read checks the opened
 * descriptor rather than the path and stops as soon as the content passes its limit. The functions
 * share no state, and failures end in a log line and a false or empty answer, with absent files
 * passed over quietly.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view Tag = "AtomicFile";

// Takes the error as a value because building the message may itself change errno.
void LogFailure(std::string_view what, const std::filesystem::path& path, int error) {
    LogError(Tag, std::string(what) + " " + path.string() + ": " + std::system_category().message(error));
}

// One write may take only part of the bytes, so the view shrinks until it is empty: of 10 bytes, a
// write of 4 leaves 6 for the next turn. Empty input succeeds without a call. On false, errno
// still tells why.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; some file systems cannot sync a folder, which costs nothing but safety.
void SyncFolder(const std::filesystem::path& folder) {
    // Failures are ignored here: the rename has already happened, so the caller still reports
    // success.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// O_EXCL with a random name: two writers of the same target never share a temporary file.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    std::random_device random;
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = target;
        // Appending to the full target path keeps the temporary file in the target's folder, since
        // rename cannot cross file systems.
        temporary += ".tmp-" + std::to_string(random());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name that is already taken is worth another try; any other error would come back
        // with each new name.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes) {
    if (!target.has_filename()) {
        LogError(Tag, "cannot write to a path without a file name: " + target.string());
        return false;
    }
    // A bare name such as "a.json" has an empty parent path, which can be neither created nor
    // opened, so the current folder stands in.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The returned bool is also false for a folder that already exists, so only the error code
    // decides.
    if (ec) {
        LogError(Tag,
                 "cannot write " + target.string() + ": no folder " + folder.string() + ": " + ec.message());
        return false;
    }

    std::filesystem::path temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) {
        LogFailure("cannot create a temporary file for", target, errno);
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the target's name on a
    // file whose content never arrived.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once because close and unlink below may overwrite errno. It is only used when ok is
    // false.
    int error = errno;
    // The descriptor is closed on success and failure alike, but a close error counts only when
    // nothing failed earlier, so the log names the first cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        LogFailure("cannot write", target, error);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool AbsentOrRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    // ENOTDIR means that a parent in the path is not a folder, so nothing can exist at the path
    // either.
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(info.st_mode);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                    bool regularOnly) {
    // Non-blocking only for the open: a FIFO with no writer would hold it for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0));
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) LogFailure("cannot open", path, errno);
        return std::nullopt;
    }
    std::string content;
    struct stat info {};
    // Asking the descriptor, not the path, describes the very file that will be read, even if the
    // path is replaced meanwhile.
    const bool statted = ::fstat(fd, &info) == 0;
    if (regularOnly) {
        if (!statted || !S_ISREG(info.st_mode)) {
            LogError(Tag, "refused " + path.string() + ": not a regular file");
            ::close(fd);
            return std::nullopt;
        }
        // The flag was needed only for the open; the reads below expect ordinary blocking
        // behaviour.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    // The size is only a hint for the allocation, capped by the limit. The loop reads to the real
    // end, so a file that grows or reports size 0 is still read whole.
    if (statted && info.st_size > 0) content.reserve(std::min(static_cast<size_t>(info.st_size), maxBytes));
    char buffer[64 * 1024];
    for (;;) {
        if (content.size() > maxBytes) {
            LogError(Tag,
                     "refused " + path.string() + ": larger than " + std::to_string(maxBytes) + " bytes");
            ::close(fd);
            return std::nullopt;
        }
        // One byte past the limit is enough to tell a file that is too large.
        const std::size_t left = maxBytes - content.size();
        // With maxBytes 10 and a file of 25 bytes, left is 10 and room 11; the read brings 11
        // bytes and the check at the top of the loop refuses the file. Comparing before adding 1
        // keeps the default limit, the largest size_t, from overflowing.
        const std::size_t room = left >= sizeof buffer ? sizeof buffer : left + 1;
        const ssize_t got = ::read(fd, buffer, room);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            LogFailure("cannot read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return content;
}

} // namespace engine
