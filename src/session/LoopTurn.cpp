/*
 * Runs one turn of the loop: actions reach the game and then the loop's state, the updates follow,
 * and a quit request is weighed last. A replay takes the same path, with its actions and update
 * count read from the input stream.
 */
#include "session/LoopTurn.h"

#include "assets/GameRules.h"
#include "session/Game.h"

#include <utility>

std::optional<Failure> EarlyEnding(const Outcome& outcome)
{
    if (outcome == Outcome::Won) {
        return Failure{GameRules::winMessage, 0};
    }
    if (outcome == Outcome::Failed) {
        return outcome.failure;
    }
    return std::nullopt;
}

void ApplyAction(Game& game, LoopState& state, const Action& action)
{
    game.Act(action);
    ApplyToLoop(action, state);
}

TurnReport RunUpdates(Game& game, int updates)
{
    TurnReport report;
    for (int update = 1; update <= updates; ++update) {
        // Only the last update is drawn: of 3, the first two run without clearing the frame.
        const bool shown = update == updates;
        if (shown) {
            game.GetRenderer().ClearFrame();
        }
        FrameReport pass = game.FramePass(shown);
        report.updates = update;
        report.events.insert(report.events.end(), pass.events.begin(), pass.events.end());
        // A win in update 2 of 3 returns with the count at 2 and its events already gathered.
        if (pass.outcome != Outcome::Running) {
            report.outcome = std::move(pass.outcome);
            return report;
        }
    }
    return report;
}

TurnReport FinishTurn(TurnReport report, const LoopState& state)
{
    // A win or failure in the same turn outranks the quit.
    if (report.outcome == Outcome::Running && state.quitRequested) {
        report.outcome = Outcome::Quit;
    }
    return report;
}

TurnReport ReplayTurn(Game& game, LoopState& state)
{
    InputStream& input = game.Input();
    input.BeginTurn();
    for (const Action& action : input.Played().actions) {
        ApplyAction(game, state, action);
    }
    return FinishTurn(RunUpdates(game, input.Played().updates), state);
}
