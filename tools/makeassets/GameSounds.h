#pragma once

#include "Sound.h"
#include "sound/SoundId.h"

// The game's sounds, synthesised from noise, filters, envelopes and tones; each the same on every run.
// The looped ones (the grinding door, the crystal's hum) last exactly one second, every tone in them a
// whole number of cycles, so they repeat without a seam.
Sound MakeSound(SoundId id);
