#pragma once

#include "session/LoopState.h"
#include "sound/GameSound.h"
#include "sound/SdlSoundDevice.h"
#include "core/FrameEvent.h"

#include <memory>

class Game;

// A host's sound: opened once the game is set up, it hears each frame's events from where the game's
// camera stands, follows the loop's mute, and hums at each level's crystal. It never changes the game.
class SoundHost {
public:
    explicit SoundHost(const SoundFormat& format);

    // A game has been set up: its level's sounds start, muted or not as the loop is.
    void StartLevel(Game& game, const LoopState& state);
    // After each frame: what happened in it, heard from the camera as it stands now.
    void AfterFrame(Game& game, const FrameEvents& events, const LoopState& state);
    // A game stopped without a win: its looped sounds stop.
    void EndLevel();
    // The process ends at once: nothing more is played.
    void Freeze();
    // Closes the device; call before SDL_Quit.
    void Close();

private:
    std::unique_ptr<GameSound> sound;
};
