#pragma once

#include "core/Failure.h"

#include <optional>
#include <utility>

// How a game stands after an update, a turn of the loop or a program's move: it goes on, the player
// touched the goal, something could not take its turn (`failure` says why), or quit was asked for. The
// frame pass, the loop and the programs playing the game all answer with it.
struct Outcome {
    enum Kind { Running, Won, Failed, Quit };

    Outcome(Kind kind = Running) : kind(kind) {}
    explicit Outcome(Failure failure) : kind(Failed), failure(std::move(failure)) {}
    // Compared with a kind alone: `outcome == Outcome::Won`.
    bool operator==(Kind other) const { return kind == other; }

    Kind kind;
    std::optional<Failure> failure;  // set when Failed
};
