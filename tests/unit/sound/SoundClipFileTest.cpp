// Reading the sound files into clips for the mixer: every shipped sound, a file of another layout
// converted to mono at the mixer's rate, and the files that cannot be read.

#include "sound/SoundClipFile.h"
#include "sound/SoundId.h"

#include "ShippedData.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// A 16-bit PCM WAV file's bytes with `channels` interleaved channels.
std::string Wav(int rate, int channels, const std::vector<std::int16_t>& samples)
{
    // Layout: a 12-byte RIFF header, a 24-byte format chunk, an 8-byte data header, then the
    // samples, so the sound itself starts at byte 44.
    std::string bytes;
    // Writes the low byte first, as WAV wants whatever the machine's own order: 44100 (0xAC44) in
    // four bytes becomes 44 AC 00 00.
    auto put = [&](std::uint32_t value, int count) {
        for (int k = 0; k < count; ++k) bytes.push_back(static_cast<char>(value >> (8 * k)));
    };
    const auto data = static_cast<std::uint32_t>(2 * samples.size());
    bytes += "RIFF";
    // The RIFF size leaves out its own eight bytes: 4 + 24 + 8 is 36, so six samples (12 bytes)
    // give 48.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(2 * channels * rate), 4);
    put(static_cast<std::uint32_t>(2 * channels), 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    for (std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

TEST(SoundClipFile, EveryShippedSoundReadsAsMonoAtTheMixersRate)
{
    for (const char* file : soundFiles) {
        const std::string bytes = ShippedData::ReadBytes(ShippedData::DataPath(file));
        // Also keeps the unsigned subtraction below from wrapping on a file shorter than its
        // header.
        ASSERT_GT(bytes.size(), 44u) << file;
        const std::size_t fileFrames = (bytes.size() - 44) / 2;  // 16-bit mono at 22050 Hz
        SoundClip clip;
        std::string error;
        ASSERT_TRUE(ReadSoundClip(ShippedData::DataPath(file).string(), 44100, clip, error)) << error;
        // Going from 22050 to 44100 Hz doubles the frames; four frames of slack are left for the
        // conversion.
        EXPECT_NEAR(static_cast<double>(clip.samples.size()), 2.0 * fileFrames, 4.0) << file;
        const auto [low, high] = std::minmax_element(clip.samples.begin(), clip.samples.end());
        EXPECT_GE(*low, -1.0f) << file;
        EXPECT_LE(*high, 1.0f) << file;
        EXPECT_GT(*high, 0.3f) << file << " is nearly silent";
    }
}

TEST(SoundClipFile, AStereoFileIsMixedDownAndUnreadableFilesAreRefusedByName)
{
    ScratchFolder folder;
    const std::string stereo = folder.Write("stereo.wav", Wav(44100, 2, {16384, 16384, -8192, -8192, 0, 0}));
    SoundClip clip;
    std::string error;
    ASSERT_TRUE(ReadSoundClip(stereo, 44100, clip, error)) << error;
    ASSERT_EQ(clip.samples.size(), 3u);
    // 16384 / 32768 is 0.5 and -8192 / 32768 is -0.25; both channels are equal, so their average
    // keeps the value.
    EXPECT_NEAR(clip.samples[0], 0.5f, 1e-4f);
    EXPECT_NEAR(clip.samples[1], -0.25f, 1e-4f);

    const std::string text = folder.Write("text.wav", "not a sound\n");
    // Thirty bytes end inside the format chunk, which runs from byte 12 to byte 36.
    const std::string cut = folder.Write("cut.wav", Wav(22050, 1, {1, 2, 3, 4}).substr(0, 30));
    for (const std::string& path : {text, cut, folder.Root().string() + "/missing.wav"}) {
        error.clear();
        EXPECT_FALSE(ReadSoundClip(path, 44100, clip, error)) << path;
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    }
}

} // namespace
