#pragma once

// Captures standard output for its lifetime, so a test can read what the game printed; the capture ends
// even when the code under test throws.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

class StdoutCapture {
public:
    StdoutCapture() { testing::internal::CaptureStdout(); }
    ~StdoutCapture()
    {
        if (capturing) Text();
    }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Ends the capture and returns what was printed.
    std::string Text()
    {
        std::fflush(stdout);
        capturing = false;
        return testing::internal::GetCapturedStdout();
    }

private:
    bool capturing = true;
};
