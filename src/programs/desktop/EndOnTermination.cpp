#include "programs/desktop/EndOnTermination.h"

#ifdef _WIN32

EndOnTermination::EndOnTermination(int) {}
EndOnTermination::~EndOnTermination() = default;

#else

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/syscall.h>
#endif

namespace {

// Set before the handlers go in: a handler may only read them.
volatile std::sig_atomic_t endingStatus = 0;
char childrenPath[64] = "";

struct sigaction previousTerm;
struct sigaction previousInterrupt;

// Kills every child listed in `childrenPath` ("12 345 "), with calls a signal handler may make.
void KillChildren()
{
    const int file = childrenPath[0] != '\0' ? open(childrenPath, O_RDONLY) : -1;
    if (file < 0) {
        return;
    }
    char buffer[512];
    pid_t pid = 0;
    for (ssize_t count; (count = read(file, buffer, sizeof buffer)) > 0;) {
        for (ssize_t i = 0; i < count; ++i) {
            if (buffer[i] >= '0' && buffer[i] <= '9') {
                pid = pid * 10 + (buffer[i] - '0');
            } else if (pid > 0) {
                kill(pid, SIGKILL);
                pid = 0;
            }
        }
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
    }
    close(file);
}

// Also runs in a child forked while the guard lives (SDL's box): there the path names no thread of its
// own, so it only ends.
void OnTermination(int)
{
    KillChildren();
    _exit(endingStatus);
}

} // namespace

EndOnTermination::EndOnTermination(int status)
{
    endingStatus = status;
#ifdef __linux__
    std::snprintf(childrenPath, sizeof childrenPath, "/proc/self/task/%ld/children", syscall(SYS_gettid));
#endif
    struct sigaction action {};
    action.sa_handler = OnTermination;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &previousTerm);
    sigaction(SIGINT, &action, &previousInterrupt);
}

EndOnTermination::~EndOnTermination()
{
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInterrupt, nullptr);
}

#endif
