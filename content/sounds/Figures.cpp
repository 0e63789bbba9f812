/*
 * Synthesises the sounds of the figures: footsteps, voices, blows and deaths. Most recipes are
 * plain functions that take the studio and return a wave, while the footsteps come from functions
 * that return such a recipe for a given pitch. Variety comes from the studio's random draws:
 * `pick` chooses among syllables or tunes, and `about` shifts a value slightly, so that the
 * variants of one effect differ. The table at the end ties each recipe to the name of its effect
 * and to how it is played.
 */
#include "content/sounds/Foley.h"

namespace content::foley {
namespace {

/// Heel, then toe, on sandy stone.
auto boot(double pitch) {
    // The result is a recipe, not a wave. It runs after `boot` has returned, so it has to hold the
    // pitch by value. The random values are drawn inside it, so each run gives a slightly
    // different step.
    return [pitch](Studio& s) {
        return mix({{thud(s, s.about(pitch), 0.09)},
                    {s.strike(stone, s.about(pitch * 3.4), 0.035), 0.5},
                    {sand(s, 0.14).decay(0.2, 0.008), 0.4, s.random(0.015, 0.035)}});
    };
}

auto heel(double pitch) {
    return [pitch](Studio& s) {
        // Only the wooden tap follows the pitch. The thud stays at 190 Hz, so the two feet differ
        // in the tap alone.
        return mix({{s.strike(wood, s.about(pitch), 0.06)},
                    {thud(s, 190, 0.06), 0.5},
                    {sand(s, 0.1).decay(0.15, 0.005), 0.2, 0.02}});
    };
}

auto shuffle(double pitch) {
    return [pitch](Studio& s) {
        // Cutting the thud at 500 Hz takes away its hard attack, which leaves a soft foot with a
        // rustle 0.02 s behind it.
        return mix({{thud(s, s.about(pitch), 0.14).low(500)}, {cloth(s, 0.2), 0.3, 0.02}});
    };
}

Wave hm(Studio& s) {
    // One tune rises like a question, one falls and one wavers. The type is spelled out because
    // `pick` can't deduce it from nested braces.
    const Curve pitch =
        s.pick<Curve>({{135, 130, 150, 200}, {175, 180, 140, 125}, {140, 175, 135, 165}});
    return s.voice({.seconds = 0.4, .sounds = "rmmmmm", .pitch = pitch, .size = 0.95});
}

Wave jump(Studio& s) {
    return mix({{s.voice({0.17, "hrrub", Curve{170, 215, 240} * s.about(1), 0.95, 0.2})},
                {whoosh(s, 0.28, {600, 1800}), 0.35}});
}

Wave ouch(Studio& s) {
    // A single random factor scales the whole curve, so the cry keeps its tune and only moves a
    // little higher or lower. The other voices here do the same.
    return s
        .voice({0.55, s.pick({"aaaou", "iaaau"}), Curve{250, 400, 370, 280, 190} * s.about(1), 0.93,
                0.15, 0.2})
        .reverb(0.5, 0.15);
}

Wave yelp(Studio& s) {
    return s
        .voice({0.42, s.pick({"oaauu", "haaii"}), Curve{220, 330, 260, 170} * s.about(1), 0.95,
                0.15, 0.4})
        .reverb(0.5, 0.15);
}

Wave scream(Studio& s) {
    // Loudness and cutoff sink together, from 1 to 0.15 and from 7000 to 1000 Hz, so the voice
    // seems to drop away. The reverb comes last, so its tail outlasts the fading voice.
    return s
        .voice({1.3, "uaaaaaaaaoo", Curve{330, 480, 450, 400, 340, 280, 220} * s.about(1), 0.92,
                0.15, 0.15})
        .shape({1, 0.8, 0.4, 0.15})
        .low({7000, 3000, 1000})
        .reverb(1.1, 0.35);
}

Wave flattened(Studio& s) {
    return mix({{slam(s, 70, 0.45)},
                {s.grains(0.2, 900).band({1800, 500}, 2).decay(0.35), 0.7},
                {Studio::saw(0.3, {700, 820, 420, 200}).band(1300, 2).fade(0.02, 0.2), 0.3, 0.07}});
}

Wave punch(Studio& s) {
    // The fist lands at 0.03 s, before the 0.05 s of rushing air are over, so the two are heard as
    // one movement. `drive` works on the finished mix and binds the layers together.
    return mix({{whoosh(s, 0.05, {900, 2200}), 0.25},
                {thud(s, s.random(95, 150), 0.16), 1, 0.03},
                {s.noise(0.08).band(s.random(900, 1900), 1).decay(0.09), 0.9, 0.03}})
        .drive(2);
}

Wave thinNotices(Studio& s) {
    return s
        .voice({0.55, s.pick({"hraaar", "hoaaeh"}), Curve{130, 200, 290, 250} * s.about(1), 0.9,
                0.35, 0.6})
        .reverb(0.5, 0.2);
}

Wave thinWonders(Studio& s) {
    return s
        .voice({0.48, s.pick({"hrrrr", "muooe"}), Curve{140, 125, 160, 280} * s.about(1), 0.9, 0.3,
                0.35})
        .reverb(0.5, 0.2);
}

Wave thinCackles(Studio& s) {
    // The pitch in Hz belongs to the whole laugh. The three numbers near 1 inside the syllable are
    // factors on it, as `laugh` multiplies the two.
    return laugh(s, s.pick({4, 5}), Curve{300, 370, 250} * s.about(1),
                 {0.105, "hee", {1, 1.1, 0.9}, 0.85, 0.25, 0.4})
        .reverb(0.5, 0.2);
}

Wave thinBurns(Studio& s) {
    return s.voice({0.26, s.pick({"haai", "uaau", "iaah"}), Curve{330, 500, 380} * s.about(1), 0.85,
                    0.25, 0.35});
}

Wave thinDies(Studio& s) {
    const auto bone = [&](int, double) { return s.strike(wood, s.random(600, 1300), 0.06); };
    // The bones start to fall at 0.35 s, halfway through the voice of 0.7 s, and get quieter from
    // 1 to 0.4 as they settle.
    return mix({{s.voice({0.7, "aaarouh", {300, 260, 160, 80}, 0.9, 0.35, 0.6})},
                {s.series(8, s.wander(8, 0.03, 0.09), {1, 0.4}, bone), 0.6, 0.35},
                {whoosh(s, 0.5, {1800, 400}), 0.35, 0.3}})
        .reverb(0.5, 0.2);
}

Wave scratching(Studio& s) {
    // Even strokes sweep up and odd ones down, like a hand going back and forth. A stroke lasts
    // 0.12 s and the gaps from start to start are at least 0.13, so the strokes stay separate.
    return s.series(8, {0.15, 0.13, 0.17}, {0.7, 1, 0.7}, [&](int i, double) {
        return s.grains(0.12, 1400)
            .band(i % 2 ? Curve{2500, 1500} : Curve{1400, 2700}, 2.5)
            .fade(0.03, 0.06);
    });
}

Wave fatBabbles(Studio& s) {
    // The length follows from the number of letters, to keep the speed of speech even: ten letters
    // last 0.85 s and six last 0.51 s.
    const auto mumble = [&](std::string_view sounds, const Curve& pitch) {
        return s.voice({0.085 * static_cast<double>(sounds.size()), sounds, pitch * s.about(1),
                        1.15, 0.12, 0.25});
    };
    // The words in each pair have equally many letters, so the start times hold for either choice.
    // The last word ends at 2.05 + 8 * 0.085 = 2.73 s, which leaves about half a second of quiet
    // before the loop of 3.2 s repeats.
    return mix({{mumble(s.pick({"bobamubrom", "mabubomeba"}), {95, 125, 100, 118, 85}), 1, 0.05},
                {mumble(s.pick({"mumamo", "bobrbu"}), {100, 90, 135}), 0.8, 1.2},
                {mumble(s.pick({"babobumm", "homamumm"}), {128, 108, 95, 78}), 0.9, 2.05}})
        .wrap(3.2);
}

Wave fatBurns(Studio& s) {
    return s.voice({0.28, s.pick({"hoou", "uoao", "boau"}), Curve{160, 260, 190} * s.about(1), 1.12,
                    0.15, 0.3});
}

Wave fatBursts(Studio& s) {
    // The cutoff of the noise falls from 5000 to 200 Hz, so the burst opens bright and ends as a
    // low rumble. Flapping cloth and falling grit follow once the first blow is over its peak.
    return mix({{thud(s, s.about(62), 0.7)},
                {s.noise(0.8).low({5000, 900, 400, 200}).decay(0.9)},
                {cloth(s, 0.6).tremolo(21, 0.8), 0.15, 0.15},
                {rubble(s, 7, 0.07), 0.2, 0.22}})
        .drive(1.8)
        .reverb(0.7, 0.25);
}

Wave anubisGrowls(Studio& s) {
    // Drawn once and used for both voices, so that the second stays exactly a fifth (1.5 times)
    // above the first. A separate draw for each would put them out of tune.
    const Curve pitch = Curve{62, 95, 108, 84, 58} * s.about(1);
    return mix({{s.voice({0.85, "rroaaarh", pitch, 1.25, 0.3, 0.9})},
                {s.voice({0.85, "hroaaarh", pitch * 1.5, 1, 0.6, 0.7}), 0.45}})
        .drive(1.8)
        .reverb(0.8, 0.3);
}

Wave evaLaughs(Studio& s) {
    return laugh(s, s.pick({5, 4}), Curve{440, 500, 400, 330} * s.about(1),
                 {0.125, s.pick({"haa", "hee"}), {1, 1.06, 0.9}, 0.83, 0.2})
        .reverb(0.6, 0.2);
}

Wave evaHurt(Studio& s) {
    return s
        .voice({0.38, s.pick({"aaau", "ooah"}), Curve{420, 580, 470, 330} * s.about(1), 0.82, 0.18})
        .reverb(0.5, 0.2);
}

Wave evaSteals(Studio& s) {
    // The keys run 96, 93, 90, 87 and then start again, so eight coins make two equal falls.
    const auto coin = [&](int i, double) { return s.strike(gold, hertz(96 - 3 * (i % 4)), 0.22); };
    // Both layers have to last 0.8 s. Eight coins at 0.1 s fill that time, and `wrap` carries the
    // ring of the last one over to the start. The tremolo of 10 a second makes eight full beats,
    // so it meets itself at the join.
    return mix({{s.series(8, 0.1, 1, coin).wrap(0.8)},
                {s.noise(1).band(620, 12).tremolo(10, 0.7).loop(0.8), 0.6}});
}

Wave decoyWhistles(Studio& s) {
    const auto whistle = [&](double seconds, const Curve& pitch) {
        // The breath is filtered along the same curve as the tone, so that it slides with the
        // whistle.
        return mix({{Studio::sine(seconds, pitch).shape(s.wander(14, 0.7, 1))},
                    {s.noise(seconds).band(pitch, 9), 0.25}})
            .fade(0.03, 0.06);
    };
    return mix({{whistle(0.2, {1100, 1500, 2300, 2450})},
                {whistle(0.42, {1150, 1900, 2150, 1700, 1250, 1000}), 1, 0.27}})
        .reverb(0.5, 0.2);
}

Wave hen(Studio& s) {
    // A cluck lasts 0.075 s and the next one starts after 0.14 s, so there is a short silence
    // between them. The long call comes after the clucks, with beating wings under it all.
    const auto cluck = [&](int, double) {
        return s.voice({0.075, "boab", Curve{330, 420, 300} * s.about(1), 0.66, 0.1, 0.4});
    };
    return mix(
        {{s.series(s.pick({3, 2}), 0.14, 1, cluck), 0.7},
         {s.voice({0.36, "baaaer", Curve{480, 790, 760, 730, 560} * s.about(1), 0.62, 0.1, 0.45}),
          1, s.pick({0.42, 0.3})},
         {cloth(s, 0.6).tremolo(14, 1), 0.2}});
}

Wave pharaohLaughs(Studio& s) {
    // `octave` is a factor on the pitch: 1 leaves it as written and 0.5 puts it an octave lower.
    // The laugh starts at 0.5 s, just when the opening hum ends.
    const auto throat = [&](double octave, double size) {
        return mix({{s.voice({0.5, "mmuuaa", Curve{85, 100, 140} * octave, size, 0.15, 0.3}), 0.8},
                    {laugh(s, 6, Curve{150, 135, 112, 88} * octave,
                           {0.27, "haaa", {1, 1.08, 0.85}, size, 0.2, 0.35}),
                     1, 0.5}});
    };
    // The deeper and larger throat doubles the first at less than half its gain. Syllables start
    // at fixed intervals in `laugh`, so the two stay together although the lengths vary at random.
    return mix({{throat(1, 1.15)}, {throat(0.5, 1.35), 0.45}}).reverb(1.6, 0.18);
}

// Paired steps use the same recipe at two pitches, such as 125 and 145, so that the feet can be
// told apart. `.loop` is set for the babble and the coins, whose recipes close on themselves with
// `wrap` or `loop`.
const bake::Recipe figures{
    family("figures", "content/sounds/Figures.cpp",
           {
               {"step1", {.variants = 3, .volume = 0.4, .range = 5, .loudness = -21}, boot(125)},
               {"step2", {.variants = 3, .volume = 0.4, .range = 5, .loudness = -21}, boot(145)},
               {"fstep1", {.variants = 2, .volume = 0.5, .range = 5, .loudness = -21}, heel(560)},
               {"fstep2", {.variants = 2, .volume = 0.5, .range = 5, .loudness = -21}, heel(650)},
               {"mstep1", {.variants = 2, .volume = 0.4, .range = 5}, shuffle(90)},
               {"mstep2", {.variants = 2, .volume = 0.4, .range = 5}, shuffle(104)},
               {"hm", {.variants = 3, .volume = 0.45}, hm},
               {"jump", {.variants = 3, .volume = 0.5}, jump},
               {"player_ouch", {.variants = 2, .volume = 0.75}, ouch},
               {"player_au", {.variants = 2, .volume = 0.75}, yelp},
               {"falling_scream", {.volume = 0.7}, scream},
               {"player_hit_ball", {.volume = 0.9}, flattened},
               {"punch", {.variants = 4, .volume = 0.65}, punch},
               {"mummy_thin_detect", {.variants = 2, .volume = 0.8, .range = 9}, thinNotices},
               {"mummy_thin_question", {.variants = 2, .volume = 0.65, .range = 7}, thinWonders},
               {"mummy_thin_laugh", {.variants = 2, .volume = 0.6, .range = 8}, thinCackles},
               {"mummy_thin_burn", {.variants = 3, .volume = 0.55, .range = 8}, thinBurns},
               {"mummy_thin_die", {.volume = 0.7}, thinDies},
               {"scratching", {.volume = 0.45, .range = 5}, scratching},
               {"mummy_thick_babble",
                {.variants = 2, .volume = 0.5, .range = 4, .loop = true},
                fatBabbles},
               {"mummy_thick_burn", {.variants = 3, .volume = 0.6, .range = 8}, fatBurns},
               {"mummy_thick_explode", {.volume = 0.9, .range = 10}, fatBursts},
               {"anubis_detect", {.variants = 2, .volume = 0.9, .range = 10}, anubisGrowls},
               {"female_laugh", {.variants = 2, .volume = 0.7, .range = 10}, evaLaughs},
               {"eva_ouch", {.variants = 2, .volume = 0.7, .range = 9}, evaHurt},
               {"steal_score", {.volume = 0.4, .loop = true}, evaSteals},
               {"small_mummy_whistle", {.volume = 0.4}, decoyWhistles},
               {"chicken", {.variants = 2, .volume = 0.6}, hen},
               {"haha", {}, pharaohLaughs},
           })};

}  // namespace
}  // namespace content::foley
