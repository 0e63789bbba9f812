/*
 * Synthesises raw sounds: one phase loop drives noise, sine, saw and grains, and a strike lays
 * decaying sines over a burst of noise. All chance comes from one generator per Studio and each
 * draw advances it, so adding or reordering calls changes the random sounds made later from the
 * same Studio.
 */
#include "bake/audio/Studio.h"

namespace bake::audio {
namespace {

struct Body {
    std::vector<double> modes;  ///< as multiples of the lowest
    double brightness;          ///< each mode's strength beside the one below
    double damping;             ///< how much sooner the high modes die
    double contact;             ///< the noise of the blow itself
};

Body bodyOf(Material material) {
    switch (material) {
    case Material::stone: return {{1, 1.47, 2.09, 2.56, 3.39, 4.18, 5.43, 6.9}, 0.85, 0.6, 1.3};
    case Material::wood: return {{1, 1.58, 2.57, 3.9, 4.64, 6.98}, 0.7, 0.7, 0.6};
    // The first two modes nearly coincide, so they beat: at a pitch of 500 Hz they lie at 500 and
    // 502 Hz, which pulses twice a second.
    case Material::gold: return {{1, 1.004, 1.73, 2.33, 3.01, 3.91}, 0.7, 0.5, 0.15};
    case Material::crystal: return {{1, 2.005, 2.76, 4.07, 5.4}, 0.42, 0.8, 0.04};
    case Material::bronze:
        return {{1, 1.012, 1.5, 2, 2.02, 2.46, 2.98, 3.52, 4.11, 4.83, 5.62, 6.7, 7.9, 9.4, 11.3},
                0.87,
                0.35,
                0.2};
    case Material::skin: break;
    }
    return {{1, 1.59, 2.14, 2.3, 2.65, 3.16, 4.06}, 0.6, 0.9, 0.3};
}

template <class Shape>
Wave oscillate(double seconds, const Curve& pitch, Shape shape) {
    Wave wave(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // The step is in cycles per sample. Summing steps, rather than multiplying time by pitch,
        // keeps the phase unbroken while the pitch moves.
        const double step = pitch.at(wave.progress(i)) / wave.rate;
        wave.samples[i] = static_cast<float>(shape(phase, step));
        phase = std::fmod(phase + step, 1);
    }
    return wave;
}

}  // namespace

Studio::Studio(std::string_view name, int variant) : _variant(variant) {
    std::seed_seq seed(name.begin(), name.end());
    _random.seed(seed);
    // The first draw depends on the name alone; adding the variant then gives neighbouring
    // variants different seeds.
    _random.seed(_random() + _variant);
}

// The standard distributions differ between libraries; the generator itself does not.
double Studio::random(double from, double to) {
    return std::lerp(from, to, static_cast<double>(_random()) / 0x1p32);
}

Curve Studio::wander(int points, double from, double to) {
    std::vector<double> values(points);
    for (double& value : values)
        value = random(from, to);
    return Curve(std::move(values));
}

Wave Studio::noise(double seconds) {
    return oscillate(seconds, 0, [&](double, double) { return random(-1, 1); });
}

Wave Studio::sine(double seconds, const Curve& pitch) {
    return oscillate(seconds, pitch, [](double phase, double) { return std::sin(TAU * phase); });
}

Wave Studio::saw(double seconds, const Curve& pitch) {
    return oscillate(seconds, pitch, [](double phase, double step) {
        // Rounding the edge over two samples keeps aliases down.
        const double after = std::max(0.0, 1 - phase / step);
        // With a step of 0.1, phase 0.95 drops from 0.9 to 0.65 and phase 0.05 rises from -0.9 to
        // -0.65, so the jump is spread out.
        const double before = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    });
}

Wave Studio::grains(double seconds, const Curve& density) {
    return oscillate(seconds, density, [&](double, double chance) {
        // The chance is density over sample rate: 441 grains a second at 22050 Hz is 0.02 per
        // sample.
        if (random(0, 1) >= chance) return 0.0;
        const double strength = random(-1, 1);
        return strength * std::abs(strength);
    });
}

Wave Studio::strike(Material material, double pitch, double ring) {
    const Body body = bodyOf(material);
    Wave wave = noise(0.05).band(pitch * 4, 0.6).decay(0.035, 0.0003);
    wave = wave.shape(body.contact / wave.peak());
    double strength = 1;
    for (const double mode : body.modes) {
        // The modes are listed in rising order, so the first one too close to half the sample
        // rate, where it would alias, ends the loop.
        if (pitch * mode > 0.45 * wave.rate) break;
        // For bronze, the mode at 2 lasts ring / 2^0.35, about 0.78 of the time of the lowest.
        const double time = ring / std::pow(mode, body.damping);
        wave.add(sine(time, pitch * mode).decay(time), strength * random(0.6, 1));
        strength *= -body.brightness;
    }
    return wave;
}

}  // namespace bake::audio
