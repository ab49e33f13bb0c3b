#pragma once
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace testsupport {

// Never lets a forked child outlive the test, whatever fails first.
struct ForkedChild {
    pid_t pid = -1;
    ~ForkedChild() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

} // namespace testsupport
