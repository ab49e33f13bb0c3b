#include "support/ForkedChild.h"
#include "core/files/FileManager.h"

#include "CacheFolder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

using core::utils::FileManager;

namespace {

class FileManagerKill : public filestest::CacheFolder {
protected:
    // Files other than the target in the cache folder: temporary files of writes.
    std::vector<std::filesystem::path> Temporaries() const {
        std::vector<std::filesystem::path> found;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(CacheFile(""), ec))
            if (entry.path().filename() != "Big") found.push_back(entry.path());
        return found;
    }
};

using Child = testsupport::ForkedChild;

// A few megabytes, so that each write lasts long enough to be caught in the middle.
std::string Version(char letter) { return std::string(3 * 1024 * 1024, letter) + "\n-- end of version " + letter; }

[[noreturn]] void WriteForever() {
    const std::string versions[] = {Version('b'), Version('c')};
    for (unsigned i = 0;; ++i)
        if (!FileManager::Save("Big", versions[i % 2]).Ok()) _exit(2);
}

} // namespace

TEST_F(FileManagerKill, AKillDuringAWriteLeavesAWholeFile) {
    const std::string old = Version('a');
    ASSERT_TRUE(FileManager::Save("Big", old).Ok());
    const std::vector<std::string> whole{old, Version('b'), Version('c')};

    // Four kills at different points of a write, then more until one has landed inside a write (seen by
    // the temporary file it leaves), bounded: a kill that only ever lands between writes proves nothing.
    int caughtMidWrite = 0;
    constexpr int MaxRounds = 40;
    int round = 0;
    for (; round < MaxRounds && (round < 4 || caughtMidWrite == 0); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child;
        child.pid = fork();
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0) WriteForever();

        // Kill once a write has begun, at a different point of it each round.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Temporaries().empty() && std::chrono::steady_clock::now() < deadline) usleep(200);
        ASSERT_FALSE(Temporaries().empty()) << "the child never started a write";
        usleep(static_cast<useconds_t>((round % 4) * 15000));
        ASSERT_EQ(kill(child.pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        child.pid = -1;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped writing by itself";
        // A temporary file left behind shows the kill came in the middle of a write.
        const auto left = Temporaries();
        caughtMidWrite += left.empty() ? 0 : 1;
        for (const auto& file : left) std::filesystem::remove(file);

        const auto loaded = FileManager::Load("Big");
        ASSERT_TRUE(loaded.Ok()) << loaded.message;
        EXPECT_TRUE(loaded.value == whole[0] || loaded.value == whole[1] || loaded.value == whole[2])
            << "a part of a version: " << loaded.value.size() << " bytes";
    }
    EXPECT_GT(caughtMidWrite, 0) << "no kill of " << round << " landed during a write; the test proved nothing";
}
