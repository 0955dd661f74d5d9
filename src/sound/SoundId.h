#pragma once

#include <array>
#include <cstddef>

// The game's sounds, each one clip made by makeassets into data/sounds/. The order is the order of the
// clips the mixer holds.
enum class SoundId {
    StepLeft,   // a footstep on stone, and the other foot's
    StepRight,
    Jump,       // pushing off the ground
    Land,       // a thud on coming down
    Chime,      // a key taken
    Clink,      // a key dropped
    Grind,      // a door shrinking away (looped)
    Bump,       // a move taken back against something solid
    Hum,        // the crystal (looped)
    Drone,      // the maze's own air, low and quiet (looped)
    Fanfare,    // the win
};

inline constexpr std::size_t soundCount = static_cast<std::size_t>(SoundId::Fanfare) + 1;

// Where each clip lies, relative to the game's data folder, in SoundId order.
inline constexpr std::array<const char*, soundCount> soundFiles = {
    "sounds/step-left.wav", "sounds/step-right.wav", "sounds/jump.wav", "sounds/land.wav",
    "sounds/chime.wav",     "sounds/clink.wav",      "sounds/grind.wav", "sounds/bump.wav",
    "sounds/hum.wav",       "sounds/drone.wav",      "sounds/fanfare.wav",
};

inline constexpr const char* SoundFile(SoundId id)
{
    return soundFiles[static_cast<std::size_t>(id)];
}
