/*
 * Synthesises the background sounds and gathers them into one bank. Most of the sounds that play
 * once are mixed from shared noises and then sent through `distant`, which dulls them and adds the
 * echo of a large space. The last three recipes are made to repeat instead, so their end has to
 * run into their beginning. In a list given to `mix`, a wave may be followed by its gain and then
 * by its start in seconds.
 */
#include "content/sounds/Foley.h"

namespace content::foley {
namespace {

/// Heard from several chambers away.
Wave distant(const Wave& wave, double cutoff = 3000) {
    // The filter comes before the reverb, so the echo is as dull as the sound itself. Callers
    // lower the cutoff for what should seem far or heavy: 1400 for the slab, but 7000 for the
    // beetles.
    return wave.low(cutoff).reverb(2.6, 0.9);
}

Wave gust(Studio& s) {
    return wind(s, 5, {280, 420, 610, 480, 300}).fade(1.8, 2.5);
}

Wave drips(Studio& s) {
    return distant(
        s.series(
            6, s.wander(6, 0.35, 0.9), s.wander(6, 0.4, 1),
            [&](int, double) {
                // Each drop slides upwards from its own random pitch: a draw of 1000 runs through
                // 1000, 1300 and 1900 Hz.
                return Studio::sine(0.08, Curve{1, 1.3, 1.9} * s.random(700, 1200)).decay(0.09);
            }),
        5000);
}

Wave rockfall(Studio& s) {
    return distant(
        mix({{slam(s, 55, 0.9)}, {rubble(s, 22, 0.09), 0.6, 0.15}, {slam(s, 75, 0.5), 0.5, 0.7}}),
        2000);
}

Wave trickle(Studio& s) {
    return distant(mix({{sand(s, 3).shape(s.wander(12, 0.4, 1)).fade(0.8, 1.8)},
                        {rubble(s, 6, 0.3), 0.7, 0.4}}),
                   6000);
}

Wave bats(Studio& s) {
    const auto squeak = [&](int, double) {
        // The highest draw peaks at 4600 * 1.15 = 5290 Hz, which stays under the cutoff of 6000
        // below.
        return Studio::sine(0.05, Curve{1, 1.15, 0.75} * s.random(3300, 4600)).fade(0.01, 0.03);
    };
    return distant(
        mix({{s.noise(2.4).band(600, 1.5).low(1500).tremolo({11, 15, 12}, 1).fade(0.9, 1.2)},
             {s.series(11, s.wander(11, 0.06, 0.3), {0.4, 1, 0.3}, squeak), 0.7, 0.3}}),
        6000);
}

Wave moan(Studio& s) {
    return distant(s.voice({2.4, "muooaoum", {85, 110, 118, 96, 72}, 1.2, 0.3, 0.3}).fade(0.6, 0.5),
                   1600);
}

Wave slab(Studio& s) {
    // The slam starts at 1.9 s, just as the two seconds of scraping begin their fade of 0.1 s, so
    // the slab is heard to stop.
    return distant(
        mix({{scrape(s, 2, {130, 170, 140}).fade(0.5, 0.1), 0.7}, {slam(s, 55, 0.7), 1, 1.9}}),
        1400);
}

Wave whispers(Studio& s) {
    // The hiss lasts from 1.1 to 1.45 s and bridges the pause between the first voice, which ends
    // at 1.3, and the second, which starts at 1.4.
    return distant(mix({{s.voice({1.3, "hiabehuha", 100, 0.9, 1})},
                        {s.noise(0.35).band(5200, 3).fade(0.15, 0.2), 0.3, 1.1},
                        {s.voice({1.5, "hoamihebah", 100, 1, 1}), 0.8, 1.4}}),
                   6500);
}

Wave timbers(Studio& s) {
    return distant(
        mix({{creak(s, 1.1, {22, 48, 75, 40})}, {creak(s, 0.8, {60, 35, 18}), 0.7, 1.4}}));
}

Wave jackal(Studio& s) {
    return distant(
        s.voice({2.2, "aouuuuuo", {330, 520, 570, 560, 540, 470, 340}, 0.8}).fade(0.3, 0.5), 1800);
}

Wave chains(Studio& s) {
    return distant(
        s.series(18, s.wander(18, 0.03, 0.22), s.wander(6, 0.2, 1),
                 [&](int, double) { return s.strike(bronze, s.random(700, 1300), 0.2); }),
        5000);
}

Wave beetles(Studio& s) {
    return distant(s.grains(2.6, {40, 260, 90, 320, 30})
                       .band(s.wander(30, 2000, 4200), 7)
                       .tremolo(13, 0.8)
                       .fade(0.5, 0.9),
                   7000);
}

/// The burial chamber: a drone under moving air. It swells and ebbs, as it is also played just
/// once.
Wave chamber(Studio& s) {
    Wave drone;
    // Each pitch completes whole cycles in the five seconds, such as 110.2 * 5 = 551, so the drone
    // repeats without a click. A new pitch has to be a multiple of 0.2 Hz. The pair 110.0 and
    // 110.2 beats once per loop.
    for (const double pitch : {73.4, 110.0, 110.2, 146.8, 155.6, 220.4})
        drone.add(Studio::sine(5, pitch), 70 / pitch);
    return mix({{drone, 0.6}, {wind(s, 6, {300, 380, 270, 340, 300}).loop(5)}})
        .shape({0.08, 0.8, 1, 1, 0.7, 0.08});
}

Wave desertWind(Studio& s) {
    // Eight points over seven seconds are one second apart. Both curves end with the two values
    // they begin with, so the seventh second moves like the first, and the loop of six seconds
    // joins smoothly. Keep those pairs equal.
    return mix({{wind(s, 7, {380, 560, 440, 700, 520, 340, 380, 560})},
                {sand(s, 7).shape({0.2, 0.6, 0.3, 1, 0.5, 0.1, 0.2, 0.6}), 0.15}})
        .loop(6);
}

Wave rumble(Studio& s) {
    // The layers last 4 s, half a second more than the loop, which leaves some sound to spare for
    // the join.
    return mix({{s.noise(4).low(110, 1.5).low(200).high(35).shape(s.wander(30, 0.5, 1))},
                {scrape(s, 4, s.wander(8, 120, 190)).low(1200), 1.1},
                {s.grains(4, 25).band(1300, 3), 0.12}})
        .loop(3.5);
}

const bake::Recipe ambience{family("ambience", "content/sounds/Ambience.cpp",
                                   {
                                       {"ambient1", {}, gust},
                                       {"ambient2", {}, drips},
                                       {"ambient3", {}, rockfall},
                                       {"ambient4", {.loudness = -20}, trickle},
                                       {"ambient5", {}, bats},
                                       {"ambient6", {}, moan},
                                       {"ambient7", {}, slab},
                                       {"ambient8", {.loudness = -18}, whispers},
                                       {"ambient9", {}, timbers},
                                       {"ambient10", {.loudness = -18}, jackal},
                                       {"ambient11", {.loudness = -18}, chains},
                                       {"ambient12", {.loudness = -20}, beetles},
                                       {"ambient13", {.loop = true}, chamber},
                                       {"wind", {.loop = true, .loudness = -17}, desertWind},
                                       {"rumble", {.loop = true}, rumble},
                                   })};

}  // namespace
}  // namespace content::foley
