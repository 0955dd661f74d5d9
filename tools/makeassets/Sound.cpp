/*
 * Builds sounds as arrays of doubles and works on them sample by sample. A sound begins as silence
 * or Noise, gains tones through AddTone, is coloured by a Filter and scaled by Shape or Normalize,
 * and can be mixed into a longer one with Add. Nothing here limits the level, so sums may leave
 * [-1, 1] until Normalize is called. Filters carry no state between runs, but their coefficients
 * hold only for the rate they were made with.
 */
#include "Sound.h"

#include "Hash.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

} // namespace

Sound::Sound(double seconds, int rate) : rate(rate), samples(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0) {}

void Sound::Add(const Sound& other, double at, double gain)
{
    const auto start = static_cast<std::size_t>(std::lround(at * rate));
    // What would run past the end is dropped, so this sound never grows. Samples are paired one to
    // one without resampling, so both sounds need the same rate.
    for (std::size_t k = 0; k < other.samples.size() && start + k < samples.size(); ++k) {
        samples[start + k] += gain * other.samples[k];
    }
}

void Sound::Shape(const std::function<double(double t)>& gain)
{
    for (std::size_t k = 0; k < samples.size(); ++k) {
        samples[k] *= gain(Time(k));
    }
}

void Sound::Normalize(double peak)
{
    double loudest = 0.0;
    for (double sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Silence is left as it is; scaling it would divide by zero.
    if (loudest > 0.0) {
        for (double& sample : samples) {
            sample *= peak / loudest;
        }
    }
}

double NoiseSample(std::uint32_t index, std::uint32_t seed)
{
    return 2.0 * HashUnit(index, 0, seed) - 1.0;
}

Sound Noise(double seconds, std::uint32_t seed)
{
    Sound sound(seconds);
    for (std::size_t k = 0; k < sound.samples.size(); ++k) {
        sound.samples[k] = NoiseSample(static_cast<std::uint32_t>(k), seed);
    }
    return sound;
}

double Strike(double t, double attack, double decay)
{
    if (t < 0.0) {
        return 0.0;
    }
    if (t < attack) {
        // The squared sine leaves 0 and reaches 1 with no slope, so there is no click; halfway
        // through the attack it is 0.5. With an attack of 0 this branch is never taken, so nothing
        // divides by zero.
        const double rise = std::sin(0.5 * pi * t / attack);
        return rise * rise;
    }
    return std::exp(-(t - attack) / decay);
}

void AddTone(Sound& sound, const std::function<double(double t)>& frequency,
             const std::function<double(double t)>& amplitude)
{
    double phase = 0.0;
    for (std::size_t k = 0; k < sound.samples.size(); ++k) {
        const double t = sound.Time(k);
        sound.samples[k] += amplitude(t) * std::sin(phase);
        // The phase is summed step by step, as computing it from t would make it jump whenever the
        // frequency changes. Taking off whole turns keeps it small and the sine precise.
        phase = std::fmod(phase + 2.0 * pi * frequency(t) / sound.rate, 2.0 * pi);
    }
}

// The cookbook's coefficients, normalised by a0.
Filter Filter::LowPass(double cutoff, double q, int rate)
{
    const double w = 2.0 * pi * cutoff / rate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    const double a0 = 1.0 + alpha;
    Filter f;
    // The three b add up to 1 + a1 + a2, so a constant signal passes with gain 1.
    f.b0 = (1.0 - c) / 2.0 / a0;
    f.b1 = (1.0 - c) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
}

Filter Filter::HighPass(double cutoff, double q, int rate)
{
    const double w = 2.0 * pi * cutoff / rate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    const double a0 = 1.0 + alpha;
    Filter f;
    f.b0 = (1.0 + c) / 2.0 / a0;
    f.b1 = -(1.0 + c) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
}

Filter Filter::BandPass(double centre, double q, int rate)
{
    const double w = 2.0 * pi * centre / rate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    const double a0 = 1.0 + alpha;
    Filter f;
    f.b0 = alpha / a0;
    f.b1 = 0.0;
    f.b2 = -alpha / a0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
}

void Filter::Run(Sound& sound) const
{
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : sound.samples) {
        const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must move on before the newer one overwrites it; x1 keeps the raw input,
        // since the sample itself is replaced.
        x2 = x1;
        x1 = sample;
        y2 = y1;
        y1 = y;
        sample = y;
    }
}

void Filter::RunLooped(Sound& sound) const
{
    const std::size_t count = sound.samples.size();
    // A separate buffer, because the second round must read the unfiltered samples again.
    std::vector<double> output(count);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t k = 0; k < 2 * count; ++k) {
        const double x = sound.samples[k % count];
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        // The first round only fills the filter's history, so sample 0 is computed as if the
        // loop's end came just before it.
        if (k >= count) {
            output[k - count] = y;
        }
    }
    sound.samples = std::move(output);
}
