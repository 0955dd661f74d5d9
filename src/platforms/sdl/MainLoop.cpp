#include "platforms/sdl/MainLoop.h"

#include "session/Game.h"
#include "platforms/sdl/Gamepads.h"
#include "platforms/sdl/SdlInput.h"
#include "assets/GameRules.h"

#include <SDL2/SDL.h>

#include <utility>

LoopTurn RunOneFrame(SDL_Window* window, Game& game, Gamepads& pads, LoopState& state, FrameLog& frameLog,
                     const WindowPolicy& policy, int updates)
{
    SDL_Event sdlEvent;
    while (SDL_PollEvent(&sdlEvent)) {
        pads.HandleSdlEvent(sdlEvent);
        const InputEvent event = TranslateSdlEvent(sdlEvent);
        HandleWindowEvent(event, state, window, policy);
        game.HandleEvent(event);
    }
    FrameEvents events;
    for (int update = 1; update <= updates; ++update) {
        const bool shown = update == updates;
        if (shown) {
            game.GetRenderer().ClearFrame();
        }
        FrameReport report = game.FramePass(shown);
        events.insert(events.end(), report.events.begin(), report.events.end());
        if (report.outcome == FrameOutcome::Won) {
            return {LoopStep::Won, std::move(events)};
        }
        if (report.outcome == FrameOutcome::Failed) {
            return {LoopStep(std::move(*report.outcome.failure)), std::move(events)};
        }
    }
    if (updates > 0) {
        SDL_GL_SwapWindow(window);
        frameLog.FrameShown();
    }
    return {state.quitRequested ? LoopStep::Quit : LoopStep::Continue, std::move(events)};
}

std::optional<Failure> EarlyEnding(const LoopStep& step)
{
    if (step == LoopStep::Won) {
        return Failure{GameRules::winMessage, 0};
    }
    if (step == LoopStep::Failed) {
        return step.failure;
    }
    return std::nullopt;
}
