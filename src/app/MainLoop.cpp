#include "app/MainLoop.h"

#include "app/Game.h"

LoopStep RunOneFrame(SDL_Window* window, Game& game, LoopState& state, FrameLog& frameLog)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleWindowEvent(event, state, window);
        game.HandleEvent(event);
    }
    game.GetRenderer().ClearFrame();
    game.FramePass();
    SDL_GL_SwapWindow(window);
    frameLog.FrameShown();
    return state.quitRequested ? LoopStep::Quit : LoopStep::Continue;
}
