/*
 * Runs one turn in a fixed order: the queued events are turned into actions and applied, then the
 * updates run and their picture is shown.
 */
#include "platforms/sdl/MainLoop.h"

#include "platforms/sdl/Gamepads.h"
#include "platforms/sdl/SdlInput.h"
#include "session/Game.h"

#include <SDL2/SDL.h>

#include <utility>

TurnReport RunLoopTurn(SDL_Window* window, Game& game, Gamepads& pads, LoopState& state, FrameLog& frameLog,
                       const WindowPolicy& policy, int updates)
{
    game.Input().BeginTurn();
    SDL_Event sdlEvent;
    while (SDL_PollEvent(&sdlEvent)) {
        pads.HandleSdlEvent(sdlEvent);
        HandleWindowEvent(sdlEvent, policy);
        const std::optional<Action> action = ActionOf(sdlEvent, policy, game.GetPlatform().IsRelativeMouseMode());
        if (!action) {
            continue;
        }
        ApplyAction(game, state, *action);
        // ApplyAction has run by now, so `state.fullscreen` is read as the mode to switch to.
        if (action->kind == Action::Fullscreen) {
            SDL_SetWindowFullscreen(window, state.fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
        }
    }
    TurnReport report = RunUpdates(game, updates);
    if (report.outcome != Outcome::Running) {
        return report;
    }
    // With no updates there is no new picture to swap in, and the frame log counts no frame.
    if (updates > 0) {
        SDL_GL_SwapWindow(window);
        frameLog.FrameShown();
    }
    return FinishTurn(std::move(report), state);
}
