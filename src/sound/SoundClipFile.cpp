/*
 * Loads a whole WAV file through SDL, converts it in one pass and writes `clip` only after every
 * SDL step has succeeded, so a failure leaves the clip as it was.
 */
#include "sound/SoundClipFile.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

bool ReadSoundClip(const std::string& path, int rate, SoundClip& clip, std::string& error)
{
    SDL_AudioSpec stored;  // the file's own format
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    // The 1 has SDL close `file` even when the load fails, so nothing here closes it.
    if (file == nullptr || SDL_LoadWAV_RW(file, 1, &stored, &bytes, &length) == nullptr) {
        error = path + ": " + SDL_GetError();
        return false;
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, stored.format, stored.channels, stored.freq, AUDIO_F32SYS, 1, rate) < 0) {
        error = path + ": " + SDL_GetError();
        SDL_FreeWAV(bytes);
        return false;
    }
    // SDL converts in place and the data may grow on the way, so the buffer needs len_mult times
    // the file's bytes.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * convert.len_mult);
    std::memcpy(buffer.data(), bytes, length);
    SDL_FreeWAV(bytes);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
        error = path + ": " + SDL_GetError();
        return false;
    }
    // Without a conversion the byte count is still the file's own; 4000 bytes make 1000 samples.
    const std::size_t converted = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
    clip.samples.resize(converted / sizeof(float));
    std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(float));
    // Resampling rings a little around sharp clicks, past the range the file had.
    for (float& sample : clip.samples) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    return true;
}
