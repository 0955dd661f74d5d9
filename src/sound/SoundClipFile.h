#pragma once

#include "sound/Mixer.h"

#include <string>

// Reads the WAV file at `path` into `clip`, converted once to mono float samples in [-1, 1] at `rate`; on
// failure answers false with the reason in `error`, which starts with the path. Needs no audio device.
bool ReadSoundClip(const std::string& path, int rate, SoundClip& clip, std::string& error);
