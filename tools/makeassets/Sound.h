#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// A mono sound being made, in double precision: samples around [-1, 1] at `rate` a second. Everything
// that varies comes from the deterministic hash, so a sound is the same on every run.
struct Sound {
    int rate = 22050;
    std::vector<double> samples;

    // `seconds` of silence.
    explicit Sound(double seconds, int rate = 22050);

    double Time(std::size_t index) const { return static_cast<double>(index) / rate; }
    // Adds `other` from `at` seconds on, times `gain`, as far as this sound lasts.
    void Add(const Sound& other, double at, double gain);
    // Scales every sample by `gain`(t).
    void Shape(const std::function<double(double t)>& gain);
    // Scales the sound so its loudest sample is `peak`.
    void Normalize(double peak);
};

// White noise in [-1, 1), sample `index` of the stream `seed`; the same index wraps for a looped sound.
double NoiseSample(std::uint32_t index, std::uint32_t seed);
// `seconds` of white noise.
Sound Noise(double seconds, std::uint32_t seed);

// An envelope: a smooth rise over `attack` seconds, then an exponential fall with time constant `decay`.
double Strike(double t, double attack, double decay);

// Adds a sine whose frequency (Hz) and amplitude follow time, its phase carried on smoothly.
void AddTone(Sound& sound, const std::function<double(double t)>& frequency,
             const std::function<double(double t)>& amplitude);

// A second-order filter (the usual audio cookbook's low-pass, high-pass and band-pass shapes).
class Filter {
public:
    static Filter LowPass(double cutoff, double q, int rate);
    static Filter HighPass(double cutoff, double q, int rate);
    static Filter BandPass(double centre, double q, int rate);

    // Filters the sound in place, from silence.
    void Run(Sound& sound) const;
    // Filters a looped sound in place: run twice round, so its end flows into its start without a seam.
    void RunLooped(Sound& sound) const;

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};
