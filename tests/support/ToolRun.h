#pragma once

// Runs one of the project's command-line tools as a map author would, through the shell, and collects
// everything it printed (standard output and standard error, interleaved) and its exit status. Needs no
// test framework.

#include <sys/wait.h>

#include <cstdio>
#include <string>

// What a tool run printed and how it ended.
struct ToolRun {
    int status = -1;  // the exit status; -1 when the tool could not be started or did not exit normally
    std::string output;
};

// Runs the tool at `path` with `arguments`, already quoted for the shell. Trap: `path` is quoted here, so
// it must not hold a single quote.
inline ToolRun RunTool(const std::string& path, const std::string& arguments)
{
    ToolRun run;
    const std::string command = "'" + path + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.output.append(buffer, count);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
