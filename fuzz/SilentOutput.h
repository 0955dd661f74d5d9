#pragma once

// The game's code prints to standard output (echoed rows, unrecognised characters); in a fuzz target that
// floods the log and slows every run. libFuzzer reports on standard error, which stays.

#include <cstdio>

// Sends standard output nowhere; called once, before the first input.
inline void SilenceStandardOutput()
{
    // Should /dev/null be missing, the failed reopening closes standard output: silent all the same.
    static_cast<void>(std::freopen("/dev/null", "w", stdout));
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceStandardOutput();
    return 0;
}
