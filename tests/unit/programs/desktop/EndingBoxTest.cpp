// The ending box: whether the game takes its standard output for a terminal a person reads (a box only
// when it was told there is none and the output is indeed no terminal), and a game blocked on its box that
// still ends, box and all, when a harness asks it to.

#include "programs/desktop/EndOnTermination.h"
#include "programs/desktop/EndingBox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

enum class Output { Terminal, Pipe, File };

// A descriptor of the kind asked for, open for writing; -1 when the machine has none to give.
int OpenOutput(Output kind)
{
    if (kind == Output::Terminal) {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
            return -1;
        }
        // The master stays open for the test's life: a terminal with no other end is still a terminal.
        return open(ptsname(master), O_RDWR | O_NOCTTY);
    }
    if (kind == Output::Pipe) {
        int ends[2];
        return pipe(ends) == 0 ? ends[1] : -1;
    }
    return open("/dev/null", O_WRONLY);
}

// The decision with standard output on `kind` and MAZE_NO_TERMINAL at `flag` (unset when null).
std::optional<bool> ReachesTerminalWith(Output kind, const char* flag)
{
    const int target = OpenOutput(kind);
    if (target < 0) {
        return std::nullopt;
    }
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(target, STDOUT_FILENO);
    if (flag != nullptr) {
        setenv("MAZE_NO_TERMINAL", flag, 1);
    } else {
        unsetenv("MAZE_NO_TERMINAL");
    }
    const bool reaches = OutputReachesTerminalNow();
    unsetenv("MAZE_NO_TERMINAL");
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(target);
    return reaches;
}

TEST(EndingBox, ShowsOnlyWhenToldThereIsNoTerminalAndTheOutputIsNone)
{
    struct Case {
        Output output;
        const char* flag;
        bool reaches;  // no box
    };
    const Case cases[] = {
        {Output::Terminal, nullptr, true}, {Output::Pipe, nullptr, true}, {Output::File, nullptr, true},
        {Output::Terminal, "1", true},     {Output::Pipe, "1", false},    {Output::File, "1", false},
        {Output::Pipe, "0", true},         {Output::Pipe, "", true},      {Output::Terminal, "0", true},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.output == Output::Terminal ? "terminal" : c.output == Output::Pipe ? "pipe" : "file") +
                                  ", MAZE_NO_TERMINAL " + (c.flag != nullptr ? "=" + std::string(c.flag) : "unset");
        const std::optional<bool> reaches = ReachesTerminalWith(c.output, c.flag);
        if (!reaches) {
            ADD_FAILURE() << name << ": this machine gives no such output";
            continue;
        }
        EXPECT_EQ(*reaches, c.reaches) << name;
    }
}

// Waits up to 30 seconds for `pid` to end: a game that would never end fails here instead of hanging.
std::optional<int> WaitEnd(pid_t pid)
{
    for (int i = 0; i < 3000; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
}

// A game as it stands when its box shows: SDL's handlers only post a quit event, the box is a child that
// never ends by itself, and the game waits for it, going on through interruptions. SIGTERM and SIGINT end
// it with the status it was ending with, and end the box; the orphaned box comes to this test, made the
// reaper of orphans for the while, so its end can be seen.
TEST(EndingBox, AGameWaitingOnItsBoxEndsOnATerminationRequestAndTheBoxWithIt)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) {
            std::signal(SIGTERM, [](int) {});
            std::signal(SIGINT, [](int) {});
            const EndOnTermination stoppable(7);
            const pid_t box = fork();
            if (box == 0) {
                for (;;) {
                    pause();
                }
            }
            (void)!write(ends[1], &box, sizeof box);
            int status = 0;
            while (waitpid(box, &status, 0) == -1) {
            }
            _exit(0);
        }
        close(ends[1]);
        pid_t box = 0;
        ASSERT_EQ(read(ends[0], &box, sizeof box), static_cast<ssize_t>(sizeof box));
        close(ends[0]);

        kill(game, signal);
        const std::optional<int> gameEnd = WaitEnd(game);
        const std::optional<int> boxEnd = WaitEnd(box);
        prctl(PR_SET_CHILD_SUBREAPER, 0);
        ASSERT_TRUE(gameEnd.has_value()) << "signal " << signal << ": the game still waits on its box";
        EXPECT_TRUE(WIFEXITED(*gameEnd) && WEXITSTATUS(*gameEnd) == 7) << "signal " << signal << ": " << *gameEnd;
        ASSERT_TRUE(boxEnd.has_value()) << "signal " << signal << ": the box outlived the game";
        EXPECT_TRUE(WIFSIGNALED(*boxEnd)) << "signal " << signal;
    }
}

// Once the box is closed, the signals are SDL's again.
TEST(EndingBox, AfterTheBoxTheSignalsAreHandledAsBefore)
{
    static volatile std::sig_atomic_t heard = 0;
    const auto previous = std::signal(SIGTERM, [](int) { heard = 1; });
    {
        const EndOnTermination stoppable(7);
    }
    raise(SIGTERM);
    EXPECT_EQ(heard, 1);
    std::signal(SIGTERM, previous);
}

} // namespace
