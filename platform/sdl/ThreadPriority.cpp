/*
 * Raises the scheduling of threads on Linux; elsewhere the raising calls do nothing beyond setting
 * SDL's hint. Apart from that hint, the methods act on the thread that calls them. Failures are
 * not reported, so DescribeCalling is the way to see what was granted.
 */
#include "platform/sdl/ThreadPriority.h"

#include <SDL.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace plat::sdl {
namespace {

#if defined(__linux__)
// Linux keeps nice values per thread, and PRIO_PROCESS accepts a thread id; the process id would
// name the main thread.
id_t CallingThread() {
    return static_cast<id_t>(syscall(SYS_gettid));
}
#endif

}  // namespace

void ThreadPriority::AskRealTimeForAudio() {
    SDL_SetHint(SDL_HINT_THREAD_FORCE_REALTIME_TIME_CRITICAL, "1");
}

void ThreadPriority::RaiseCalling(int nice) {
#if defined(__linux__)
    // The kernel may return the reset-on-fork flag within the policy, which would make the
    // comparisons below fail.
    const int policy = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK;
    if (policy == SCHED_RR || policy == SCHED_FIFO) {
        return;
    }
    rlimit limit{};
    if (getrlimit(RLIMIT_NICE, &limit) != 0) {
        return;
    }
    // RLIMIT_NICE n allows nice values down to 20 - n.
    const int floor =
        limit.rlim_cur == RLIM_INFINITY ? -20 : 20 - static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 40));
    // -1 is also a valid nice value, so only errno tells a failure.
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, CallingThread());
    if (errno != 0) {
        return;
    }
    // With a limit of 30 the floor is -10, so a nice of -15 becomes -10. With a limit of 0 the
    // floor is 20, which is never below now, and nothing changes.
    const int want = std::max(nice, floor);
    if (want < now) {
        setpriority(PRIO_PROCESS, CallingThread(), want);
    }
#else
    (void)nice;
#endif
}

void ThreadPriority::RealTimeCalling(int priority) {
#if defined(__linux__)
    const int policy = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK;
    if (policy == SCHED_RR || policy == SCHED_FIFO) {
        return;
    }
    rlimit limit{};
    if (getrlimit(RLIMIT_RTPRIO, &limit) != 0) {
        return;
    }
    // RLIMIT_RTPRIO is what a desktop grants its audio group; without it (and
    // without the right to ignore it) the request is refused and nothing changes.
    const int allowed =
        limit.rlim_cur == RLIM_INFINITY ? priority : static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 99));
    sched_param param{};
    param.sched_priority = std::min(priority, allowed);
    // A limit of 5 turns priority 10 into 5; a limit of 0 skips this try.
    if (param.sched_priority > 0 && sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0) {
        return;
    }
    // The full priority exceeds the limit or was just refused, so this needs a privilege such as
    // CAP_SYS_NICE. On failure the thread keeps its policy.
    param.sched_priority = priority;
    sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &param);
#else
    (void)priority;
#endif
}

std::string ThreadPriority::DescribeCalling() {
#if defined(__linux__)
    const int policy = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK;
    if (policy == SCHED_RR || policy == SCHED_FIFO) {
        sched_param param{};
        sched_getparam(0, &param);
        return std::string(policy == SCHED_RR ? "SCHED_RR " : "SCHED_FIFO ") + std::to_string(param.sched_priority);
    }
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, CallingThread());
    return "nice " + std::to_string(errno == 0 ? nice : 0);
#else
    return "default";
#endif
}

}  // namespace plat::sdl
