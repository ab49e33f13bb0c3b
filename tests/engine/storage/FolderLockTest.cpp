/*
 * A folder lock is taken by several holders, first within one process and then across a fork, to
 * check who is refused, what the refusal reports and when the folder becomes free again.
 */
#include "engine/storage/FolderLock.h"

#include "support/ForkedChild.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using engine::FolderLock;
using storagetest::TempFolder;

TEST(FolderLock, OneHolderAtATimeAndTheFolderIsFreeOnceItLetsGo) {
    TempFolder folder;
    FolderLock first;
    ASSERT_TRUE(first.Acquire(folder.Path())) << first.Error();
    {
        // Goes out of scope while the first still holds the folder.
        FolderLock second;
        EXPECT_FALSE(second.Acquire(folder.Path()));
        EXPECT_TRUE(second.HeldElsewhere());
        EXPECT_NE(second.Error().find(folder.Path().string()), std::string::npos) << second.Error();
        EXPECT_FALSE(second.Held());
    }
    first.Release();
    FolderLock third;
    EXPECT_TRUE(third.Acquire(folder.Path())) << third.Error();
}

TEST(FolderLock, AnotherProcessIsRefusedUntilTheHolderEndsHoweverItEnds) {
    TempFolder folder;
    int ready[2];
    // The child reports through this pipe once it has tried the lock, so the parent does not race
    // it.
    ASSERT_EQ(pipe(ready), 0);
    testsupport::ForkedChild child;
    child.pid = fork();
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
        FolderLock held;
        const char report = held.Acquire(folder.Path()) ? 'y' : 'n';
        if (write(ready[1], &report, 1) != 1) _exit(1);
        for (;;)
            pause(); // killed here, never letting go by itself
    }
    // With the parent's own write end closed, read ends if the child dies instead of waiting for
    // good.
    close(ready[1]);
    char report = 0;
    ASSERT_EQ(read(ready[0], &report, 1), 1);
    close(ready[0]);
    ASSERT_EQ(report, 'y');
    FolderLock mine;
    EXPECT_FALSE(mine.Acquire(folder.Path()));
    EXPECT_TRUE(mine.HeldElsewhere());

    ASSERT_EQ(kill(child.pid, SIGKILL), 0);
    // The lock goes when the process has ended, so wait for that before trying again.
    ASSERT_EQ(waitpid(child.pid, nullptr, 0), child.pid);
    child.pid = -1;
    EXPECT_TRUE(mine.Acquire(folder.Path())) << "a killed holder leaves no stale lock";
}

TEST(FolderLock, AFolderThatCannotHoldTheLockFileIsAFailureNotAnotherHolder) {
    TempFolder folder;
    const auto notAFolder = folder.Write("file", "x");
    FolderLock lock;
    EXPECT_FALSE(lock.Acquire(notAFolder));
    EXPECT_FALSE(lock.HeldElsewhere());
    EXPECT_FALSE(lock.Error().empty());
}
