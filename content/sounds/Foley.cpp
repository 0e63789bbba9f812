/*
 * Builds the noises that the banks of effects share out of the studio's simple sources: tones,
 * noise, grains, struck materials and voices. Most cutoffs, fades and decays are multiples of the
 * arguments, so a noise keeps its character when a caller changes its pitch or length. Some noises
 * are made of others, as `slam` is of `thud` and `sand`, so a change to one is heard in each
 * effect built on it.
 */
#include "content/sounds/Foley.h"

#include <array>

namespace content::foley {

bake::Step family(const std::string& name, const std::string& file, std::vector<Effect> effects) {
    // These two files count as sources of each bank, since a change to a shared noise alters the
    // bank's sound as much as a change to its own recipes.
    return bank(name, {file, "content/sounds/Foley.h", "content/sounds/Foley.cpp"},
                std::move(effects));
}

Wave thud(Studio& s, double pitch, double seconds) {
    // The tone drops quickly, for a pitch of 100 from 170 to 65 Hz, like a struck skin. `drive`
    // has to come before `high`: it makes the overtones out of the low tone that `high` then
    // weakens.
    return mix({{Studio::sine(seconds, Curve{1.7, 1, 0.8, 0.7, 0.65} * pitch)
                     .decay(seconds, 0.002)},
                {s.noise(seconds).low(pitch * 8).decay(seconds * 0.8), 1.4}})
        .drive(2.2)
        .high(pitch * 0.8);  // overtones, for speakers too small for the blow itself
}

Wave whoosh(Studio& s, double seconds, const Curve& centre) {
    // The two fades add up to the whole length, so the sound swells and dies without a steady
    // part.
    return s.noise(seconds).band(centre, 2).low(centre * 3).fade(seconds * 0.4, seconds * 0.6);
}

Wave scrape(Studio& s, double seconds, const Curve& pitch) {
    // One wave of grains feeds all three bands, so they catch at the same moments and sound like a
    // single slab. With a pitch of 100 the bands lie at 100, 230 and 410 Hz.
    const Wave friction = s.grains(seconds, 1100);
    // About 45 changes of loudness a second. The 2 keeps at least two points on the curve, however
    // short the sound.
    const int catches = static_cast<int>(seconds * 45) + 2;
    return mix({{friction.band(pitch, 5)},
                {friction.band(pitch * 2.3, 6), 0.75},
                {friction.band(pitch * 4.1, 5), 0.5},
                {s.grains(seconds, 300).band(2800, 1), 0.3},
                {s.noise(seconds).low(pitch * 0.6).high(60), 0.35}})
        .shape(s.wander(catches, 0.35, 1))
        .fade(0.02, 0.05);
}

Wave slam(Studio& s, double pitch, double seconds) {
    return mix({{thud(s, pitch, seconds)},
                {s.strike(stone, pitch * 3.1, seconds * 0.5), 1.3},
                {sand(s, seconds).decay(seconds * 1.5), 0.15, 0.02}});
}

Wave rubble(Studio& s, int stones, double gap) {
    // The gaps scatter evenly around `gap`, so the whole lasts about stones * gap: 22 stones at
    // 0.09 take around two seconds.
    return s.series(stones, s.wander(stones, gap * 0.2, gap * 1.8), {1, 0.5, 0.15},
                    [&](int, double) { return s.strike(stone, s.random(450, 1500), 0.05); });
}

Wave sand(Studio& s, double seconds) {
    return s.grains(seconds, 2500).band(3200, 0.8).low(6500);
}

Wave cloth(Studio& s, double seconds) {
    return s.noise(seconds)
        .band(s.wander(5, 1100, 2600), 1)
        .low(4500)
        .shape(s.wander(12, 0.2, 1))
        .fade(seconds * 0.3, seconds * 0.5);
}

Wave fire(Studio& s, double seconds) {
    // Tone, loudness and hiss each get their own random curve with this many points, so they
    // flicker at the same rate but not in step.
    const int flickers = static_cast<int>(seconds * 14) + 2;
    return mix({{s.noise(seconds)
                     .low(s.wander(flickers, 200, 600))
                     .high(70)
                     .shape(s.wander(flickers, 0.4, 1)),
                 0.5},
                {s.grains(seconds, 40).band(2600, 1.5)},
                {s.grains(seconds, 12).band(1100, 4), 0.7},
                {s.noise(seconds).band(4000, 0.8).shape(s.wander(flickers, 0.2, 1)), 0.05}});
}

Wave wind(Studio& s, double seconds, const Curve& pitch) {
    // Two narrow bands whistle at the pitch and at 1.52 times the pitch, over a broad low rush.
    // The loudness wanders freely, so callers that want a loop ask for a longer wind and shorten
    // it with `loop`.
    return mix({{s.noise(seconds).band(pitch, 14).low(pitch * 2)},
                {s.noise(seconds).band(pitch * 1.52, 20).low(pitch * 3), 0.4},
                {s.noise(seconds).low(pitch * 0.9).high(60), 0.7}})
        .shape(s.wander(static_cast<int>(seconds * 1.5) + 2, 0.5, 1));
}

Wave creak(Studio& s, double seconds, const Curve& slips) {
    // The saw gives one click per slip. All three resonances of the wood are filtered from these
    // same clicks, so they sound as one beam.
    const Wave catches = Studio::saw(seconds, slips).high(500).shape(s.wander(20, 0.3, 1));
    return mix({{catches.band(s.about(480), 14)},
                {catches.band(s.about(930), 16), 0.8},
                {catches.band(s.about(1750), 14), 0.5}})
        .fade(seconds * 0.2, seconds * 0.3);
}

Wave chimes(Studio& s, Material material, const std::vector<int>& keys, double gap, double ring) {
    return s.series(static_cast<int>(keys.size()), gap, {0.75, 1},
                    [&](int i, double) { return s.strike(material, hertz(keys[i]), ring); });
}

Wave glitter(Studio& s, int count, double gap) {
    static constexpr std::array KEYS{93, 98, 102, 105, 110};
    return s.series(
        count, s.wander(count, gap * 0.5, gap * 1.5), {0.8, 1, 0.5, 0.15}, [&](int, double) {
            // The cast rounds down, so a draw of 3.9 picks index 3, which is key 105. The index
            // stays in range as long as `random` keeps below its upper bound.
            return s.strike(crystal,
                            hertz(KEYS[static_cast<std::size_t>(s.random(0, KEYS.size()))]), 0.3);
        });
}

Wave laugh(Studio& s, int count, const Curve& pitch, const Utterance& syllable) {
    return s.series(count, syllable.seconds * 1.1, {0.9, 1, 0.8, 0.55},
                    [&](int i, double progress) {
                        // A copy, because each repetition changes pitch and length while
                        // `syllable` has to stay as it was given.
                        Utterance next = syllable;
                        next.pitch = syllable.pitch * pitch.at(progress);
                        // The last syllable is drawn out to 1.9 times its length. The gap comes
                        // from the unchanged `syllable`, so this moves no other start.
                        next.seconds *= i == count - 1 ? 1.9 : s.about(1);
                        return s.voice(next);
                    });
}

}  // namespace content::foley
