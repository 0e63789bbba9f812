#pragma once

#include "bake/audio/Curve.h"

#include <numbers>

namespace bake::audio {

constexpr double TAU = 2 * std::numbers::pi;
constexpr int EFFECT_RATE = 22050;

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}
inline double toDecibels(double gain) {
    return 20 * std::log10(std::max(gain, 1e-9));
}

/// One channel of sound. Every operation returns a new wave, so that recipes read as chains.
/// Times are in seconds and frequencies in hertz; a decay time is that of a fall by 60 dB.
struct Wave {
    explicit Wave(double seconds = 0, int sampleRate = EFFECT_RATE)
        : rate(sampleRate), samples(count(seconds)) {}

    std::size_t size() const { return samples.size(); }
    std::size_t count(double time) const { return std::lround(time * rate); }
    double timeOf(std::size_t index) const { return static_cast<double>(index) / rate; }
    double seconds() const { return timeOf(size()); }
    double progress(std::size_t index) const { return timeOf(index) / seconds(); }

    double peak() const;
    /// In dB, of the loudest stretch of that length, weighted roughly as the ear does.
    double loudness(double window) const;

    /// Mixes another wave in, growing as needed.
    void add(const Wave& other, double gain = 1, double at = 0);

    Wave low(const Curve& cutoff, double resonance = 0.707) const;
    Wave high(const Curve& cutoff) const;
    Wave band(const Curve& centre, double resonance) const;

    Wave shape(const Curve& gain) const;
    Wave decay(double time, double attack = 0.001) const;
    Wave fade(double in, double out) const;
    Wave tremolo(const Curve& frequency, double depth) const;
    /// Saturates: 1 is gentle, 5 is rough.
    Wave drive(double amount) const;
    /// Bends down whatever passes 60% of the ceiling, so that nothing reaches it.
    Wave limit(double ceiling) const;
    /// Puts the sound in a stone room, and lengthens it by the room's tail.
    Wave reverb(double time, double wet) const;
    /// Cuts the end off where it has sunk that far below the peak.
    Wave trim(double decibels) const;

    /// A loop of that length out of a steady sound: what is left over fades into the beginning.
    Wave loop(double length) const;
    /// A loop of that length out of single events: what is left over rings on into the beginning.
    Wave wrap(double length) const;

    int rate;
    std::vector<float> samples;
};

struct Layer {
    Wave wave;
    double peak = 1;
    double at = 0;
};

/// Brings each layer to its own peak first, so that a recipe need not know what a filter left.
Wave mix(const std::vector<Layer>& layers);

}  // namespace bake::audio
