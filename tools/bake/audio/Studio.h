#pragma once

#include "bake/audio/Wave.h"

#include <random>
#include <string_view>

namespace bake::audio {

/// What a struck thing is made of, which decides its overtones and how fast they die.
enum class Material { stone, wood, gold, crystal, bronze, skin };

/// One breath of a creature.
struct Utterance {
    double seconds;
    /// The mouth's shapes, spread evenly: a e i o u, r (as in "her"), m, b, and h for breath.
    std::string_view sounds;
    Curve pitch;
    double size = 1;      ///< of the throat: 1 is a man, 0.85 a woman, 1.3 a giant
    double breath = 0.1;  ///< 1 is a whisper
    double growl = 0;
};

/// The sources of sound for one variant of one effect. Its chance is seeded by the name, so each
/// variant differs from the next and no effect changes when another is edited.
class Studio {
public:
    explicit Studio(std::string_view name, int variant = 0);

    double random(double from, double to);
    /// The value, give or take a few percent.
    double about(double value) { return value * random(0.93, 1.07); }
    /// This variant's choice.
    template <class T>
    T pick(std::initializer_list<T> choices) const {
        return choices.begin()[_variant % choices.size()];
    }
    /// A curve that strays between two values.
    Curve wander(int points, double from, double to);

    Wave noise(double seconds);
    static Wave sine(double seconds, const Curve& pitch);
    static Wave saw(double seconds, const Curve& pitch);
    /// Sparse clicks, so many a second: filtered, they are sand, gravel, embers or sparks.
    Wave grains(double seconds, const Curve& density);
    Wave strike(Material material, double pitch, double ring);
    Wave voice(const Utterance& utterance);

    /// Calls `make(index, progress)` so many times, and starts each result `gap` after the last.
    template <class Make>
    Wave series(int count, const Curve& gap, const Curve& peak, Make make) {
        std::vector<Layer> layers;
        double at = 0;
        for (int i = 0; i < count; ++i) {
            const double progress = i / std::max(count - 1.0, 1.0);
            layers.push_back({make(i, progress), peak.at(progress), at});
            at += gap.at(progress);
        }
        return mix(layers);
    }

private:
    std::mt19937 _random;
    std::size_t _variant;
};

/// The frequency of a MIDI key: 62 is the D above middle C, on which the game's music stands.
inline double hertz(double key) {
    return 440 * std::exp2((key - 69) / 12);
}

}  // namespace bake::audio
