#pragma once

#include "Sound.h"

#include <string>

// The sound as a WAV file: RIFF, one "fmt " chunk (16-bit PCM, mono) and one "data" chunk, little-endian;
// each sample rounded to the nearest step and clamped to the 16-bit range.
std::string EncodeWav(const Sound& sound);
