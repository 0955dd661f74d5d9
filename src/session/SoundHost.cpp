/*
 * Passes the host's moments on to the sound, each with a listener taken from the camera at that
 * instant; after Close the other calls do nothing.
 */
#include "session/SoundHost.h"

#include "session/Game.h"
#include "scene/Camera.h"
#include "scene/Transformable.h"

#include <SDL2/SDL.h>

namespace {

Listener ListenerOf(Camera& camera)
{
    // The direction is a plain difference, not unit length: eye (1, 1, 0) and target (1, 3, 0)
    // give (0, 2, 0).
    const glm::vec3 eye = camera.eye->WorldPosition();
    return {eye, camera.target->WorldPosition() - eye};
}

} // namespace

SoundHost::SoundHost(const SoundFormat& format) : sound(OpenGameSound(format)) {}

void SoundHost::StartLevel(Game& game, const LoopState& state)
{
    if (sound && game.GetMap() != nullptr) {
        // Muted before the level's sounds start, since the mixer switches at once only while
        // nothing plays.
        sound->SetMuted(state.muted);
        sound->StartLevel(game.GetMap()->GetGoalPosition(), ListenerOf(game.GetCamera()));
    }
}

void SoundHost::AfterFrame(Game& game, const FrameEvents& events, const LoopState& state)
{
    if (sound) {
        sound->SetMuted(state.muted);
        sound->Hear(events, ListenerOf(game.GetCamera()), SDL_GetTicks() / 1000.0);
    }
}

void SoundHost::EndLevel()
{
    if (sound) {
        sound->EndLevel();
    }
}

void SoundHost::Freeze()
{
    if (sound) {
        sound->Freeze();
    }
}

void SoundHost::Close()
{
    sound.reset();
}
