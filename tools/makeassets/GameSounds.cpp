#include "GameSounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr double pi = 3.14159265358979323846;

// A footstep on stone: the grit's crisp click, then a heel and a toe, two short bursts of noise rung
// through the stone's resonance.
Sound Step(std::uint32_t seed, double ring)
{
    Sound step(0.12);
    Sound heel = Noise(0.12, seed);
    heel.Shape([](double t) { return Strike(t, 0.002, 0.016); });
    Sound toe = Noise(0.12, seed + 1);
    toe.Shape([](double t) { return Strike(t, 0.002, 0.010); });
    step.Add(heel, 0.0, 1.0);
    step.Add(toe, 0.028, 0.5);
    Filter::BandPass(ring, 0.9, step.rate).Run(step);
    Filter::HighPass(250.0, 0.7, step.rate).Run(step);
    Sound grit = Noise(0.12, seed + 2);
    grit.Shape([](double t) { return Strike(t, 0.001, 0.006); });
    Filter::HighPass(2500.0, 0.7, grit.rate).Run(grit);
    step.Add(grit, 0.0, 0.35);
    step.Normalize(0.9);
    return step;
}

// Pushing off: a scuff of the soles, a little longer and darker than a step.
Sound Jump()
{
    Sound jump = Noise(0.22, 71);
    jump.Shape([](double t) { return Strike(t, 0.012, 0.05); });
    Filter::BandPass(650.0, 0.7, jump.rate).Run(jump);
    AddTone(jump, [](double t) { return 190.0 - 120.0 * t; }, [](double t) { return 0.12 * Strike(t, 0.006, 0.04); });
    jump.Normalize(0.8);
    return jump;
}

// Coming down: a low thud falling in pitch, with the slap of the soles.
Sound Land()
{
    Sound land(0.35);
    AddTone(land, [](double t) { return 45.0 + 45.0 * std::exp(-t / 0.05); },
            [](double t) { return Strike(t, 0.003, 0.08); });
    Sound slap = Noise(0.35, 83);
    slap.Shape([](double t) { return Strike(t, 0.001, 0.025); });
    Filter::LowPass(900.0, 0.7, slap.rate).Run(slap);
    land.Add(slap, 0.0, 0.8);
    land.Normalize(0.95);
    return land;
}

// A struck bell's partials over `base`, each dying away on its own, from `at` seconds on.
void Bell(Sound& sound, double at, double base, double gain)
{
    const double ratios[] = {1.0, 2.0, 2.76, 4.07};
    const double levels[] = {1.0, 0.4, 0.25, 0.12};
    const double decays[] = {0.3, 0.18, 0.11, 0.07};
    for (int k = 0; k < 4; ++k) {
        const double frequency = base * ratios[k];
        const double level = gain * levels[k], decay = decays[k];
        AddTone(sound, [=](double) { return frequency; },
                [=](double t) { return level * Strike(t - at, 0.002, decay); });
    }
}

// A key taken: two bright bell notes, G and then the C above.
Sound Chime()
{
    Sound chime(0.8);
    Bell(chime, 0.0, 1568.0, 1.0);
    Bell(chime, 0.09, 2093.0, 0.7);
    chime.Shape([&](double t) { return std::min(1.0, (0.8 - t) / 0.02); });
    chime.Normalize(0.8);
    return chime;
}

// A key dropped: small metal hitting stone, bouncing twice.
Sound Clink()
{
    Sound clink(0.4);
    const double hits[][2] = {{0.0, 1.0}, {0.11, 0.45}, {0.18, 0.2}};
    for (const auto& hit : hits) {
        const double at = hit[0], level = hit[1];
        for (double frequency : {2637.0, 3990.0, 5160.0}) {
            AddTone(clink, [=](double) { return frequency; },
                    [=](double t) { return level * Strike(t - at, 0.001, 0.05) * 2637.0 / frequency; });
        }
    }
    clink.Normalize(0.8);
    return clink;
}

// A door shrinking away: stone dragged over stone, a buzz at 60 Hz and its harmonics in rough, catching
// bursts over a dark rumble. Looped.
Sound Grind()
{
    Sound grind(1.0);
    for (int k = 1; k <= 12; ++k) {
        const double frequency = 60.0 * k, level = 1.0 / k;
        AddTone(grind, [=](double) { return frequency; }, [=](double) { return level; });
    }
    Sound rumble = Noise(1.0, 97);
    Filter::LowPass(420.0, 0.8, rumble.rate).RunLooped(rumble);
    rumble.Normalize(1.0);
    grind.Add(rumble, 0.0, 0.9);
    // Catching and slipping, at rates that fit the second a whole number of times.
    grind.Shape([](double t) {
        const double catching = std::sin(2 * pi * 7 * t) + 0.6 * std::sin(2 * pi * 11 * t + 1.0) +
                                0.4 * std::sin(2 * pi * 17 * t + 2.0);
        return 0.55 + 0.45 * std::tanh(1.5 * catching);
    });
    grind.Normalize(0.85);
    return grind;
}

// A move taken back against a wall: a short, soft knock.
Sound Bump()
{
    Sound bump(0.15);
    AddTone(bump, [](double t) { return 70.0 + 50.0 * std::exp(-t / 0.03); },
            [](double t) { return Strike(t, 0.004, 0.035); });
    Sound knock = Noise(0.15, 113);
    knock.Shape([](double t) { return Strike(t, 0.001, 0.012); });
    Filter::LowPass(600.0, 0.7, knock.rate).Run(knock);
    bump.Add(knock, 0.0, 0.5);
    bump.Normalize(0.7);
    return bump;
}

// Tones that hold their pitch and level for the whole sound, each {frequency, level}.
void AddSteadyTones(Sound& sound, std::initializer_list<std::pair<double, double>> tones)
{
    for (const auto& tone : tones) {
        const double frequency = tone.first, level = tone.second;
        AddTone(sound, [=](double) { return frequency; }, [=](double) { return level; });
    }
}

// The crystal: two close tones beating twice a second, a soft octave and a glassy twelfth, swelling once a
// second. Looped.
Sound Hum()
{
    Sound hum(1.0);
    AddSteadyTones(hum, {{330.0, 1.0}, {332.0, 0.8}, {660.0, 0.25}, {991.0, 0.12}});
    hum.Shape([](double t) { return 0.85 + 0.15 * std::sin(2 * pi * t); });
    hum.Normalize(0.7);
    return hum;
}

// The maze's air: a deep fifth of two slowly beating pairs, with a soft octave, swelling and ebbing once
// in the loop's two seconds. Every tone fits the loop a whole number of times, so it loops without a seam;
// none lies near the 180 Hz the door's grinding is told by, nor above the footsteps' grit.
Sound Drone()
{
    Sound drone(2.0);
    AddSteadyTones(drone, {{55.0, 1.0}, {55.5, 0.8}, {82.5, 0.5}, {83.0, 0.4}, {110.0, 0.3}});
    drone.Shape([](double t) { return 0.75 + 0.25 * std::sin(pi * t); });
    drone.Normalize(0.7);
    return drone;
}

// One brass-like note: harmonics falling off, a quick swell in and a fade out.
void Horn(Sound& sound, double at, double length, double frequency, double gain)
{
    for (int k = 1; k <= 6; ++k) {
        const double level = gain / std::pow(k, 1.3);
        AddTone(sound, [=](double t) { return k * frequency * (1.0 + 0.004 * std::sin(2 * pi * 5.0 * t) * (t > at + 0.3)); },
                [=](double t) {
                    const double into = t - at;
                    if (into < 0.0 || into > length) {
                        return 0.0;
                    }
                    return level * std::min({1.0, into / 0.015, (length - into) / 0.12});
                });
    }
}

// The win: C, E and G rising to the high C, held over the chord.
Sound Fanfare()
{
    Sound fanfare(1.5);
    Horn(fanfare, 0.00, 0.16, 523.25, 1.0);
    Horn(fanfare, 0.13, 0.16, 659.26, 1.0);
    Horn(fanfare, 0.26, 0.16, 783.99, 1.0);
    Horn(fanfare, 0.39, 1.08, 1046.50, 1.0);
    Horn(fanfare, 0.39, 1.08, 523.25, 0.45);
    Horn(fanfare, 0.39, 1.08, 659.26, 0.35);
    Horn(fanfare, 0.39, 1.08, 783.99, 0.35);
    fanfare.Normalize(0.9);
    return fanfare;
}

} // namespace

Sound MakeSound(SoundId id)
{
    switch (id) {
    case SoundId::StepLeft: return Step(11, 950.0);
    case SoundId::StepRight: return Step(29, 1100.0);
    case SoundId::Jump: return Jump();
    case SoundId::Land: return Land();
    case SoundId::Chime: return Chime();
    case SoundId::Clink: return Clink();
    case SoundId::Grind: return Grind();
    case SoundId::Bump: return Bump();
    case SoundId::Hum: return Hum();
    case SoundId::Drone: return Drone();
    case SoundId::Fanfare: return Fanfare();
    }
    return Sound(0.0);
}
