#pragma once

// Sends standard output to /dev/null while alive, at the file descriptor, so printf, std::cout and any
// library writing to descriptor 1 are all silenced; restored when it goes. Needs no test framework: the
// autoplayer and the benchmarks use it too.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

class MutedStdout {
public:
    // Flushes what was printed so far (it must still show), then points descriptor 1 at /dev/null.
    MutedStdout()
    {
        std::fflush(stdout);
        saved = dup(STDOUT_FILENO);
        const int sink = open("/dev/null", O_WRONLY);
        if (sink >= 0) {
            dup2(sink, STDOUT_FILENO);
            close(sink);
        }
    }
    // Flushes what was printed while muted (into /dev/null), then puts standard output back.
    ~MutedStdout()
    {
        std::fflush(stdout);
        if (saved >= 0) {
            dup2(saved, STDOUT_FILENO);
            close(saved);
        }
    }
    MutedStdout(const MutedStdout&) = delete;
    MutedStdout& operator=(const MutedStdout&) = delete;

private:
    int saved = -1;
};
