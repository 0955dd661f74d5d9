#pragma once

// Captures the game's console text for its lifetime, so a test can read what the game printed; the
// capture ends even when the code under test throws.

#include "core/Console.h"

#include <string>

class ConsoleCapture {
public:
    ConsoleCapture()
    {
        SetConsoleSink([this](std::string_view text) { captured.append(text); });
    }
    ~ConsoleCapture()
    {
        if (capturing) Text();
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Ends the capture and returns what was printed.
    std::string Text()
    {
        if (capturing) {
            SetConsoleSink(nullptr);
            capturing = false;
        }
        return captured;
    }

private:
    bool capturing = true;
    std::string captured;
};
