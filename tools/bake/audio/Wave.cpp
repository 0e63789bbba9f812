/*
 * Filters, shapes, echoes and combines waves sample by sample. Most operations hand a small
 * function to one shared loop, which copies the wave and keeps its length and rate; the filters,
 * tremolo and echoes carry state from sample to sample and so depend on that loop running forward
 * from the first. Reverb, looping, wrapping and mixing change the length and manage their samples
 * themselves.
 */
#include "bake/audio/Wave.h"

#include <array>
#include <numeric>

namespace bake::audio {
namespace {

template <class Function>
Wave transformed(Wave wave, Function function) {
    // The function sees each sample once and in order, and may read the source wave, as this one
    // is a copy.
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave.samples[i] = static_cast<float>(function(wave.samples[i], i));
    return wave;
}

enum class Pass { low, band, high };

/// A state-variable filter, which stays stable however fast its frequency moves.
Wave filtered(const Wave& wave, Pass pass, const Curve& frequency, double resonance) {
    const double damping = 1 / resonance;
    double gain = 0;
    double bandState = 0;
    double lowState = 0;
    return transformed(wave, [&](double input, std::size_t i) {
        // The tangent is costly, so the cutoff is followed only every eighth sample. The cap of
        // 0.47 keeps it short of half the sample rate, where the tangent runs off to infinity.
        if (i % 8 == 0)
            gain = std::tan(TAU / 2 * std::min(frequency.at(wave.progress(i)) / wave.rate, 0.47));
        const double band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + damping));
        const double low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (pass == Pass::low) return low;
        // Multiplying by the damping gives the band a gain of 1 at its centre whatever the
        // resonance, so narrow and wide bands can be compared.
        return pass == Pass::band ? band * damping : input - damping * band - low;
    });
}

/// Smears echoes in time without colouring them.
Wave diffused(const Wave& wave, double delay) {
    std::vector<double> line(wave.count(delay));
    return transformed(wave, [&](double input, std::size_t i) {
        // The slot holds what was stored one delay ago and must be read before it is overwritten.
        // A single 1 comes out as -0.6, then 0.64, 0.384 and so on, one delay apart, with its
        // total energy unchanged.
        double& slot = line[i % line.size()];
        const double output = slot - 0.6 * input;
        slot = input + 0.6 * output;
        return output;
    });
}

}  // namespace

double Wave::peak() const {
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

double Wave::loudness(double window) const {
    Wave weighted = high(110);
    weighted.add(band(3500, 0.5), 0.5);
    const auto power = [&](std::size_t i) { return std::pow(weighted.samples[i], 2); };
    const std::size_t span = count(window);
    double sum = 0;
    double highest = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        // A running sum: the newest sample enters and the one that leaves the window is taken off,
        // so the cost does not depend on the window. A sound shorter than the window is still
        // divided by the full span: 0.05 s of steady tone in a window of 0.2 s reads 6 dB lower.
        sum += power(i) - (i >= span ? power(i - span) : 0);
        highest = std::max(highest, sum);
    }
    return toDecibels(std::sqrt(highest / static_cast<double>(span)));
}

void Wave::add(const Wave& other, double gain, double at) {
    // Samples are added index by index without resampling, so both waves must share a rate, and
    // the start must not be negative.
    const std::size_t start = count(at);
    samples.resize(std::max(size(), start + other.size()));
    for (std::size_t i = 0; i < other.size(); ++i)
        samples[start + i] += static_cast<float>(other.samples[i] * gain);
}

Wave Wave::low(const Curve& cutoff, double resonance) const {
    return filtered(*this, Pass::low, cutoff, resonance);
}

Wave Wave::high(const Curve& cutoff) const {
    return filtered(*this, Pass::high, cutoff, 0.707);
}

Wave Wave::band(const Curve& centre, double resonance) const {
    return filtered(*this, Pass::band, centre, resonance);
}

Wave Wave::shape(const Curve& gain) const {
    return transformed(*this, [&](double x, std::size_t i) { return x * gain.at(progress(i)); });
}

Wave Wave::decay(double time, double attack) const {
    const auto falling = [&](double x, std::size_t i) {
        // With a time of 0.5, the level at 0.25 s is down by 30 dB. The length stays as it was,
        // and the short fade takes the remainder to zero.
        return x * fromDecibels(-60 * timeOf(i) / time);
    };
    return transformed(*this, falling).fade(attack, 0.01);
}

Wave Wave::fade(double in, double out) const {
    const auto ramp = [](double time, double length) {
        // A length of zero takes the first branch, which avoids dividing by zero and means no fade
        // on that side.
        return time >= length ? 1 : 0.5 - 0.5 * std::cos(TAU / 2 * time / length);
    };
    return transformed(*this, [&](double x, std::size_t i) {
        return x * ramp(timeOf(i), in) * ramp(timeOf(size() - 1 - i), out);
    });
}

Wave Wave::tremolo(const Curve& frequency, double depth) const {
    double phase = 0;
    return transformed(*this, [&](double x, std::size_t i) {
        // Summing the phase lets the frequency move without a jump. The gain swings between 1 and
        // 1 - depth.
        phase += frequency.at(progress(i)) / rate;
        return x * (1 - depth * (0.5 - 0.5 * std::cos(TAU * phase)));
    });
}

Wave Wave::drive(double amount) const {
    // Dividing by the peak makes the roughness independent of the input level; the output peaks at
    // tanh(amount), about 0.76 for 1.
    const double gain = amount / peak();
    return transformed(*this, [&](double x, std::size_t) { return std::tanh(x * gain); });
}

Wave Wave::limit(double ceiling) const {
    const double knee = 0.6 * ceiling;
    const double room = ceiling - knee;
    return transformed(*this, [&](double x, std::size_t) {
        const double excess = std::abs(x) - knee;
        // The curve leaves the knee with a slope of 1, so there is no corner. With a ceiling of 1,
        // a sample of 1 becomes 0.6 + 0.4 * tanh(1), about 0.90.
        return excess <= 0 ? x : std::copysign(knee + room * std::tanh(excess / room), x);
    });
}

// Eight delay lines that feed each other through a reflection, each losing treble as it goes.
Wave Wave::reverb(double time, double wet) const {
    constexpr std::array DELAYS{0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619, 0.0713, 0.0839};
    constexpr std::size_t LINES = DELAYS.size();
    std::array<std::vector<double>, LINES> lines;
    std::array<double, LINES> gains{};
    std::array<double, LINES> damped{};
    for (std::size_t k = 0; k < LINES; ++k) {
        lines[k].resize(count(DELAYS[k]));
        // A longer line loses more on each pass, so that all of them fall by 60 dB in the same
        // time: with a time of 1.5, the first loses about 1.2 dB per pass and the last about 3.4
        // dB.
        gains[k] = fromDecibels(-60 * DELAYS[k] / time);
    }
    const auto room = [&](double input, std::size_t i) {
        double output = 0;
        for (std::size_t k = 0; k < LINES; ++k) {
            damped[k] += 0.7 * (lines[k][i % lines[k].size()] * gains[k] - damped[k]);
            output += k % 2 ? damped[k] : -damped[k];
        }
        // Subtracting a quarter of the sum from each line mixes all eight without adding energy:
        // eight values of 1 become eight of -1. It needs every line read first, hence the separate
        // loop for writing.
        const double reflection = std::accumulate(damped.begin(), damped.end(), 0.0) * 2 / LINES;
        for (std::size_t k = 0; k < LINES; ++k)
            lines[k][i % lines[k].size()] = input + damped[k] - reflection;
        return output;
    };
    Wave result = *this;
    // The silence appended here gives the echoes time to ring out, as the loop runs only as long
    // as its input.
    result.samples.resize(size() + count(time));
    result.add(transformed(diffused(diffused(result.high(120), 0.0051), 0.0127), room), wet * 0.5);
    return result;
}

Wave Wave::trim(double decibels) const {
    // At -40 the floor is 1% of the peak. A silent wave has a floor of zero and keeps its length.
    const double floor = peak() * fromDecibels(decibels);
    Wave result = *this;
    while (!result.samples.empty() && std::abs(result.samples.back()) < floor)
        result.samples.pop_back();
    return result;
}

Wave Wave::loop(double length) const {
    Wave result = *this;
    const std::size_t period = count(length);
    result.samples.resize(period);
    // The inner minimum keeps the unsigned subtraction from wrapping. A sound shorter than the
    // period has no overlap and is padded with silence.
    const std::size_t overlap = std::min(period, size() - std::min(size(), period));
    for (std::size_t i = 0; i < overlap; ++i) {
        const double angle = TAU / 4 * timeOf(i) / timeOf(overlap);
        // The first sample is the one that followed the loop's last, so the seam is continuous.
        // Sine and cosine keep the power even across the fade, which suits noise-like sound.
        result.samples[i] = static_cast<float>(samples[i] * std::sin(angle) +
                                               samples[period + i] * std::cos(angle));
    }
    return result;
}

Wave Wave::wrap(double length) const {
    Wave result(length, rate);
    for (std::size_t i = 0; i < size(); ++i)
        result.samples[i % result.size()] += samples[i];
    return result;
}

Wave mix(const std::vector<Layer>& layers) {
    Wave result;
    for (const auto& [wave, peak, at] : layers)
        result.add(wave, peak / std::max(wave.peak(), 1e-9), at);
    return result;
}

}  // namespace bake::audio
