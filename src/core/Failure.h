#pragma once

#include <string>

// What stops the game: the text printed for it, exactly as printed (line break included), and the exit
// status the program then ends with. Loaders and the set-up hand it back instead of ending the process;
// only the program around the game (the desktop's main, the browser page, a tool) prints it and ends.
struct Failure {
    std::string message;
    int status = 1;
};
