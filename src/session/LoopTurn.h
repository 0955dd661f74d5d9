#pragma once

// The words for the loop's parts, used alike in every host: an *update* is one frame pass (the player,
// the view, every object once, see RunFramePass); a *turn* is one pass of the host's loop (its events
// taken as actions, then its updates: one on the desktop, none or several in a page); the *picture* is
// what a turn shows, drawn by its last update; a turn's *events* are what happened in the world during
// its updates (FrameEvents).

#include "core/Action.h"
#include "core/Failure.h"
#include "core/Outcome.h"
#include "session/LoopState.h"
#include "core/FrameEvent.h"

#include <optional>

class Game;

// What one turn of the loop came to: run another (Running), stop because quit was asked for, stop
// because the player won (the caller prints the congratulation), or stop on an update's failure (the
// caller prints it); and what happened in the world during it.
struct TurnReport {
    Outcome outcome = Outcome::Running;
    FrameEvents events;
    int updates = 0;  // the updates run: as many as asked for, or fewer when one won or failed
};

// How the program ends when the loop stopped early: the win prints the congratulation and ends with 0, a
// failed update prints its failure and ends with its status. Nothing for a turn that goes on or quits.
std::optional<Failure> EarlyEnding(const Outcome& outcome);

// One action as it arrives, through the game's input stream: the player's share to the game, the host's
// to the loop's state.
void ApplyAction(Game& game, LoopState& state, const Action& action);

// A turn's updates: `updates` frame passes, of which only the last is drawn, stopping at a won or failed
// one. Won and Failed as the pass that stopped says; Running otherwise, quit or not.
TurnReport RunUpdates(Game& game, int updates);

// A turn whose updates all ran on ends as Quit once quit was asked for, else Running.
TurnReport FinishTurn(TurnReport report, const LoopState& state);

// One turn of a recorded game played back through the game's input stream (see InputStream::Play), with
// no device and no window: the recorded turn's actions, then its updates.
TurnReport ReplayTurn(Game& game, LoopState& state);
