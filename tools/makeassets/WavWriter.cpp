/*
 * Turns a Sound into the bytes of a WAV file, header first, with Put writing each number.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

void Put(std::string& bytes, std::uint32_t value, int count)
{
    for (int k = 0; k < count; ++k) {
        // Lowest byte first whatever the machine's own order: 0x0102 in two bytes becomes 02 01.
        bytes.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
    }
}

} // namespace

std::string EncodeWav(const Sound& sound)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(2 * sound.samples.size());
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // header make 36.
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);  // PCM
    Put(bytes, 1, 2);  // mono
    Put(bytes, static_cast<std::uint32_t>(sound.rate), 4);
    Put(bytes, static_cast<std::uint32_t>(2 * sound.rate), 4);  // bytes a second
    Put(bytes, 2, 2);                                           // bytes a frame
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataBytes, 4);
    for (double sample : sound.samples) {
        const double scaled = std::clamp(std::round(sample * 32767.0), -32768.0, 32767.0);
        // Going through a signed integer gives negative samples their two's complement, whose low
        // 16 bits Put keeps.
        Put(bytes, static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled)), 2);
    }
    return bytes;
}
