#include "platform/device/ChildTether.hpp"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>

namespace ruvid::platform {

namespace {

/// The process whose forks die with it; none while no tether exists. A forked child reads its own copy.
std::atomic<pid_t> tetheredParent = 0;

/// Runs in every child just after the fork, where only calls that are safe in a signal handler may be made.
void tetherChild() {
    const pid_t parent = tetheredParent.load();
    if (parent == 0)
        return;
    // The parent may have died before the tether took hold, and no signal would tell of it any more.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        _exit(EXIT_FAILURE);
    // A grandchild dies with this child, and so with the parent as well.
    tetheredParent = getpid();
}

} // namespace

ChildTether::ChildTether() {
    static std::once_flag registered;
    std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, tetherChild); });
    tetheredParent = getpid();
}

ChildTether::~ChildTether() {
    tetheredParent = 0;
}

} // namespace ruvid::platform
