#include "bake/audio/Studio.h"

#include <array>
#include <stdexcept>
#include <string>

namespace bake::audio {
namespace {

struct Mouth {
    char letter;
    std::array<double, 3> formants;
    double voiced;
    double breath;
};

constexpr std::array MOUTHS{
    Mouth{'a', {750, 1200, 2550}, 1, 0},   Mouth{'e', {530, 1840, 2500}, 0.9, 0},
    Mouth{'i', {310, 2200, 2950}, 0.9, 0}, Mouth{'o', {500, 860, 2450}, 1, 0},
    Mouth{'u', {330, 780, 2300}, 1, 0},    Mouth{'r', {490, 1350, 2200}, 0.9, 0},
    Mouth{'m', {250, 1050, 2300}, 0.7, 0}, Mouth{'b', {200, 800, 2200}, 0.05, 0},
    Mouth{'h', {650, 1400, 2500}, 0, 0.5},
};

/// One quality of the mouth over the length of an utterance.
template <class Quality>
Curve follow(std::string_view sounds, Quality quality) {
    std::vector<double> points;
    for (const char letter : sounds) {
        const auto mouth = std::ranges::find(MOUTHS, letter, &Mouth::letter);
        if (mouth == MOUTHS.end())
            throw std::runtime_error("no mouth can say \"" + std::string(sounds) + '"');
        points.push_back(quality(*mouth));
    }
    return Curve(std::move(points));
}

}  // namespace

// Buzzing folds and breath, sent through the five resonances of a throat.
Wave Studio::voice(const Utterance& utterance) {
    const auto& [seconds, sounds, pitch, size, breath, growl] = utterance;

    // No throat holds a pitch or a level: without this unsteadiness a voice is an organ pipe.
    const int moments = static_cast<int>(seconds * 120) + 2;
    std::vector<double> unsteady(moments);
    for (int i = 0; i < moments; ++i) {
        const double progress = i / (moments - 1.0);
        const double vibrato = 0.012 * std::sin(TAU * 6 * progress * seconds);
        unsteady[i] = pitch.at(progress) * (1 + vibrato + random(-1, 1) * (0.014 + 0.07 * growl));
    }
    Wave air = saw(seconds, Curve(std::move(unsteady)))
                   .shape(wander(moments, 0.8, 1))
                   .tremolo(pitch * 0.37, growl)
                   .shape(follow(sounds, [&](auto& mouth) { return mouth.voiced * (1 - breath); }));
    air.add(noise(seconds).shape(
        follow(sounds, [&](auto& mouth) { return 0.6 * (mouth.breath + breath * mouth.voiced); })));

    constexpr std::array SHARPNESS{5.0, 9.0, 13.0};
    for (std::size_t k = 0; k < SHARPNESS.size(); ++k) {
        const auto formant = [&](const Mouth& mouth) { return mouth.formants[k] / size; };
        air = air.low(follow(sounds, formant), SHARPNESS[k]);
    }
    air = air.low(3400 / size, 12).low(4300 / size, 10);
    // The lips radiate treble best, and that is what carries a voice over the music.
    air.add(air.high(2300 / size).high(1200 / size), 7);
    return air.high(80).drive(1.3).fade(std::min(0.02, seconds * 0.15), seconds * 0.35);
}

}  // namespace bake::audio
