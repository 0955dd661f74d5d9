#pragma once

#include "Autoplayer.h"

#include <string>

// What the command line asks of every map.
struct AutoplayOptions {
    bool planOnly = false;   // print the plan that would be played, without playing it
    double maxMinutes = 30;  // minutes of play (at 60 frames a second) before a game counts as out of time
};

// The outcome for one map: the lines to print and the exit status it calls for.
struct AutoplayReport {
    int status = 0;  // 0 won (or planned), 2 not won or no plan, 1 not loaded
    std::string text;
    PlayResult play;  // what happened, when the map was played
};

// Checks the map with the map checker, then plays its plan in the game. Paths are relative to the working
// folder, which must hold the game's models, images and shaders.
AutoplayReport AutoplayMap(const std::string& path, const AutoplayOptions& options);

// "0:12": a count of frames as minutes and seconds of play at 60 frames a second.
std::string PlayTime(long frames);
