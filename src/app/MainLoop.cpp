#include "app/MainLoop.h"

#include "app/Game.h"
#include "app/SdlInput.h"

#include <SDL2/SDL.h>

LoopStep RunOneFrame(SDL_Window* window, Game& game, LoopState& state, FrameLog& frameLog)
{
    SDL_Event sdlEvent;
    while (SDL_PollEvent(&sdlEvent)) {
        const InputEvent event = TranslateSdlEvent(sdlEvent);
        HandleWindowEvent(event, state, window);
        game.HandleEvent(event);
    }
    game.GetRenderer().ClearFrame();
    if (game.FramePass() == FrameOutcome::Won) {
        return LoopStep::Won;
    }
    SDL_GL_SwapWindow(window);
    frameLog.FrameShown();
    return state.quitRequested ? LoopStep::Quit : LoopStep::Continue;
}
