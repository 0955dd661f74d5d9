#pragma once

// The game's code writes its console text (echoed rows, unrecognised characters, model counts); in a fuzz
// target that floods the log and slows every run. libFuzzer reports on standard error, which stays.

#include "core/Console.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetConsoleSink([](std::string_view) {});
    return 0;
}
