/*
 * Runs one turn of the loop: it drains the event queue, offering each event to the window handler
 * before the game, then clears, draws and swaps. The returned step tells the caller how to go on.
 */
#include "app/MainLoop.h"

#include "app/Game.h"
#include "app/SdlInput.h"

#include <SDL2/SDL.h>

#include <utility>

LoopStep RunOneFrame(SDL_Window* window, Game& game, LoopState& state, FrameLog& frameLog)
{
    SDL_Event sdlEvent;
    while (SDL_PollEvent(&sdlEvent)) {
        const InputEvent event = TranslateSdlEvent(sdlEvent);
        HandleWindowEvent(event, state, window);
        game.HandleEvent(event);
    }
    game.GetRenderer().ClearFrame();
    FrameOutcome outcome = game.FramePass();
    if (outcome == FrameOutcome::Won) {
        return LoopStep::Won;
    }
    if (outcome == FrameOutcome::Failed) {
        // The outcome is local, so its failure is moved into the step.
        return LoopStep(std::move(*outcome.failure));
    }
    SDL_GL_SwapWindow(window);
    frameLog.FrameShown();
    // Reached only by a finished frame, so a win or failure outranks a quit asked for in the same
    // turn.
    return state.quitRequested ? LoopStep::Quit : LoopStep::Continue;
}
