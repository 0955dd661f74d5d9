#pragma once

#include "MapLayout.h"
#include "Plan.h"

#include "assets/MapText.h"

#include <memory>
#include <optional>
#include <string>

// How much work the checker may spend on one map before it settles for less.
struct CheckLimits {
    int doorStates = 50000;      // combinations of open doors the solver looks at before it gives up
    long planWork = 20'000'000;  // work of the shortest-plan search before a plain plan is used instead
};

// Everything the checker has to say about one map.
struct MapReport {
    std::string text;                   // the lines to print, in order
    int status = 0;                     // 0 solvable, 2 not solvable, 1 not loaded
    std::unique_ptr<MapLayout> layout;  // set when the map loaded
    std::optional<Plan> plan;           // set when it is solvable

    // Checks a map read by the game's own reader; `name` starts every line of the report.
    static MapReport Check(const std::string& name, const MapReadResult& read, const CheckLimits& limits = {});
    // Checks a map's whole text as the game reads it. Text in an encoding the game does not read gets a
    // problem line saying so first, before the game's message.
    static MapReport CheckText(const std::string& name, const std::string& text, const CheckLimits& limits = {});
    // Checks the map file at `path` (UTF-8), read as the game reads it, with CheckText.
    static MapReport CheckFile(const std::string& path, const CheckLimits& limits = {});

private:
    // Adds the verdict and the plan for a map with a spawn and a goal.
    void Solve(const std::string& name, const CheckLimits& limits);
};
