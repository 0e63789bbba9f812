/*
 * Builds the sounds of traps, doors, jump pads, teleporters, torches and the exit, and lists them
 * by name in the table at the end. The builders layer strikes, scrapes, noise and tones from the
 * Studio into one Wave. Movements tend to be a sliding sound with an impact placed shortly before
 * it ends, so that the two join. Sounds marked as loops are cut with wrap or loop to a fixed
 * length, and their repeating parts are counted to fit it. Where several picks are made in one
 * builder, their lists run in step, one entry to a variant.
 */
#include "content/sounds/Foley.h"

namespace content::foley {
namespace {

Wave activator(Studio& s) {
    return mix({{scrape(s, 0.1, s.about(420)), 0.4},
                {slam(s, s.about(125), 0.18), 0.9, 0.04},
                {s.strike(crystal, hertz(s.pick({74, 78, 81})), 0.7), 0.6, 0.06}})
        .reverb(0.6, 0.2);
}

Wave trigger(Studio& s) {
    // Tap, scrape and slam follow one another like a plate being pressed: the slam enters at 0.11,
    // just before the scrape of 0.13 is over.
    return mix({{s.strike(stone, s.about(700), 0.05), 0.6},
                {scrape(s, 0.13, {380, 280}), 0.45},
                {slam(s, s.about(100), 0.25), 1, 0.11},
                {s.strike(bronze, s.about(410), 0.15), 0.35, 0.17}})
        .reverb(0.5, 0.2);
}

Wave stoneRises(Studio& s) {
    // The curve climbs as the stone goes up, and stoneSinks lets it fall. A single factor scales
    // the whole curve, so variants differ in pitch but keep the same bend.
    return mix({{scrape(s, 0.42, Curve{190, 290} * s.about(1)), 0.9},
                {slam(s, s.about(78), 0.4), 1, 0.33}})
        .reverb(0.6, 0.25);
}

Wave stoneSinks(Studio& s) {
    // The strike marks the stone coming loose, and the thud at 0.48 lands before the scrape of
    // 0.55 has ended.
    return mix({{s.strike(stone, s.about(260), 0.1), 0.6},
                {scrape(s, 0.55, Curve{290, 170} * s.about(1))},
                {thud(s, 70, 0.3), 0.55, 0.48}})
        .reverb(0.6, 0.25);
}

Wave spikesOut(Studio& s) {
    // Three blades start only 0.014 apart but ring for 0.3, so they blend into one clang, with
    // pitches drawn separately to keep it rough.
    const auto blade = [&](int, double) { return s.strike(gold, s.random(1500, 2400), 0.3); };
    return mix({{s.noise(0.11).band({1800, 5500}, 5).fade(0.03, 0.03), 0.8},
                {s.series(3, 0.014, 1, blade), 0.6, 0.06},
                {s.strike(wood, s.about(170), 0.12), 1, 0.06}})
        .reverb(0.4, 0.15);
}

Wave spikesIn(Studio& s) {
    // The grains are the raw slide, and the falling band below gives them their direction,
    // opposite to the rising one in spikesOut.
    const Wave slide = s.grains(0.26, 3000);
    return mix({{slide.band(Curve{3600, 1500} * s.about(1), 12).fade(0.03, 0.1), 0.7},
                {scrape(s, 0.24, {600, 420}), 0.35},
                {s.strike(wood, s.about(210), 0.12), 0.7, 0.22}})
        .reverb(0.4, 0.15);
}

Wave spikesHit(Studio& s) {
    return mix({{s.noise(0.16).band({4500, 900}, 2).decay(0.25), 0.8},
                {thud(s, 130, 0.25)},
                {s.strike(gold, 1250, 0.5).tremolo(24, 0.8), 0.45, 0.02}})
        .reverb(0.5, 0.2);
}

/// The first is a tap, the second a step, the third a plank that breaks, the fourth one that lands.
Wave plank(Studio& s) {
    // This list and the three picks below are read by the same variant, so their entries must stay
    // in the same order and number.
    const double pitch = s.pick({340, 230, 180, 280});
    // Each knock rises by 11% of the first pitch, not of the one before: from 180 come 180, 199.8
    // and 219.6. The pitch is captured by reference, which is fine while the callback is used
    // within this call.
    const auto knock = [&](int i, double) {
        return s.strike(wood, pitch * (1 + 0.11 * i), 0.15).drive(1.8);
    };
    // The third variant, for one, has three knocks at 180 and up, a creak at 0.55 and splinters at
    // full level. A level of 0.0 silences the creak of the first and the fourth, though it is
    // still built.
    return mix({{s.series(s.pick({1, 2, 3, 4}), {0.12, 0.05}, {1, 0.3}, knock)},
                {creak(s, 0.25, {55, 110, 70}), s.pick({0.0, 0.5, 0.55, 0.0}), 0.02},
                {s.grains(0.2, {700, 50}).band(1900, 1.5).decay(0.4),
                 s.pick({0.1, 0.3, 1.0, 0.1})}})
        .reverb(0.4, 0.15);
}

Wave boulder(Studio& s) {
    // Six bumps a third apart fill the two seconds of the loop. The gap is written 1.0 / 3, since
    // 1 / 3 would be an integer division and give 0.
    const auto bump = [&](int, double) { return slam(s, s.random(55, 80), 0.3); };
    return mix(
        {{scrape(s, 2.4, s.wander(9, 130, 190)).low(1800).fade(0, 0).tremolo(3, 0.4).loop(2)},
         {s.series(6, 1.0 / 3, s.wander(6, 0.4, 1), bump).wrap(2), 0.55}});
}

Wave beam(Studio& s) {
    // All three pitches make whole numbers of cycles in the one second that is kept, so they meet
    // themselves at the seam. 110 against 112 beats twice a second, which fits as well.
    Wave hum = Studio::saw(2, 110);
    hum.add(Studio::saw(2, 112), 0.8);
    hum.add(Studio::saw(2, 330), 0.3);
    // Twice the loop's length, so that the filter has settled in the half that is kept.
    hum = hum.low(1500, 3).tremolo(12, 0.35).shape({0, 1, 0}).wrap(1);
    // The crackle has the hum's tremolo rate of 12, so both flicker together, and it is made 0.2
    // longer than the loop it is cut to.
    return mix({{hum}, {s.grains(1.2, 260).band(3800, 1.5).tremolo(12, 0.8).loop(1), 0.6}});
}

Wave electrocution(Studio& s) {
    // The random level curve is applied to the finished mix, so buzz, crackle and thud flicker as
    // one current.
    return mix({{Studio::saw(1.1, s.wander(50, 70, 150)).high(400).drive(5).tremolo(17, 0.7), 0.6},
                {s.grains(1.1, {1500, 500, 100}).band(3500, 0.8)},
                {thud(s, 110, 0.2), 0.8}})
        .low(6500)
        .shape(s.wander(28, 0.35, 1))
        .fade(0.002, 0.45);
}

Wave springboard(Studio& s) {
    const double pitch = s.pick({130, 146, 164, 220});
    // The factors are relative to the drawn pitch: at 130 the tone bends from 91 up to 240.5, with
    // small dips on the way that make it wobble. The skin below follows the same pitch, at 104.
    const Curve bend = Curve{0.7, 1.25, 1.4, 1.65, 1.6, 1.8, 1.75, 1.85} * pitch;
    return mix(
        {{Studio::saw(0.55, bend).low({500, 1900, 900, 500}, 5).tremolo({24, 13}, 0.7).decay(0.8)},
         {s.strike(skin, pitch * 0.8, 0.22), 0.8}});
}

Wave padTurns(Studio& s) {
    // The teeth rise in pitch as the pad turns, reaching 600 when along is 0.5. They last 0.04 and
    // come 0.048 apart, so they stay separate clicks.
    const auto tooth = [&](int, double along) { return s.strike(wood, 520 + 160 * along, 0.04); };
    return mix({{s.series(5, 0.048, {0.6, 1}, tooth)}, {scrape(s, 0.26, 380), 0.45}});
}

Wave teleport(Studio& s) {
    // Whoosh, sine and chimes all climb together, whereas the whoosh in teleportFlight mostly
    // falls.
    return mix({{whoosh(s, 0.55, {300, 900, 4200}), 0.7},
                {Studio::sine(0.55, {220, 330, 660, 1500}).tremolo({14, 40}, 0.9).fade(0.1, 0.3),
                 0.35},
                {chimes(s, crystal, {74, 75, 78, 81, 86, 90, 93}, 0.045, 0.4), 0.7, 0.05}})
        .reverb(0.9, 0.35);
}

Wave teleportFlight(Studio& s) {
    return mix({{whoosh(s, 0.7, {900, 3200, 1500, 500}).tremolo({22, 9}, 0.5)},
                {glitter(s, 9, 0.06), 0.4, 0.05}})
        .reverb(0.6, 0.25);
}

Wave fall(Studio& s) {
    // The landing is placed at 0.85, as the falling whoosh of 0.9 runs out, and is filtered low so
    // that it seems far below.
    return mix({{rubble(s, 6, 0.05), 0.6},
                {whoosh(s, 0.9, {1700, 800, 400, 220})},
                {slam(s, 60, 0.4).low(500), 0.45, 0.85}})
        .reverb(0.9, 0.35);
}

Wave exitOpens(Studio& s) {
    // The seven chimes start at 0.25 and come 0.1 apart, so the last enters at 0.85, just ahead of
    // the slam and the bronze at 0.9.
    return mix({{scrape(s, 1.0, {150, 200, 260}), 0.7},
                {slam(s, 65, 0.5), 0.8, 0.9},
                {s.strike(bronze, hertz(50), 2.6), 0.7, 0.9},
                {chimes(s, crystal, {74, 78, 81, 86, 90, 93, 98}, 0.1, 1.2), 0.8, 0.25}})
        .reverb(1.5, 0.35);
}

Wave exitHum(Studio& s) {
    // Whole numbers of cycles in two seconds; the near pairs beat slowly.
    Wave chord;
    // Pitches must be multiples of 0.5 to close the loop: 293.5 makes 587 cycles. The pairs'
    // differences of 1, 1.5 and 0.5 give two, three and one beats in a loop. The level falls with
    // pitch, from about 0.86 at 147 to 0.32 at 740.
    for (const double pitch : {147.0, 293.5, 294.5, 440.0, 441.5, 587.0, 740.0, 740.5})
        chord.add(Studio::sine(2, pitch), 300 / (pitch + 200));
    // The reverb comes before the wrap, so that its tail is carried into the loop too. Added
    // afterwards, it would run past the two seconds.
    return mix({{chord},
                {glitter(s, 10, 0.2).reverb(1.2, 0.6).wrap(2), 0.3},
                {s.noise(2.4).band(2350, 9).loop(2), 0.08}});
}

Wave torchThrown(Studio& s) {
    // The fire outlasts the whoosh by 0.1, so the flame is the last thing heard.
    return mix({{whoosh(s, 0.45, Curve{300, 1300, 600, 300} * s.about(1)).tremolo(15, 0.5)},
                {fire(s, 0.55).fade(0.05, 0.35), 0.7}});
}

// Its construction is its only use here. An entry with loop set needs a builder that returns
// exactly one round, as the last one does by cutting 2.3 seconds of fire to 2.
const bake::Recipe traps{
    family("traps", "content/sounds/Traps.cpp",
           {
               {"activator", {.variants = 3, .volume = 0.7}, activator},
               {"trigger_activate", {.variants = 2, .volume = 0.7}, trigger},
               {"stonedoor_open", {.variants = 2, .volume = 0.65, .range = 7}, stoneRises},
               {"stonedoor_close", {.variants = 2, .volume = 0.6, .range = 7}, stoneSinks},
               {"trap_spikes_out", {.variants = 3, .volume = 0.5, .range = 4}, spikesOut},
               {"trap_spikes_in", {.variants = 2, .volume = 0.3, .range = 3.5}, spikesIn},
               {"trap_spikes_hit_player", {.volume = 0.85, .range = 8}, spikesHit},
               {"wooden_planket", {.variants = 4, .volume = 0.7}, plank},
               {"rolling_stone", {.volume = 0.8, .range = 7, .loop = true}, boulder},
               {"trap_bird", {.volume = 0.35, .range = 4, .loop = true}, beam},
               {"electro", {.volume = 0.7}, electrocution},
               {"trampolin", {.variants = 4, .volume = 0.65}, springboard},
               {"jumppad_turn", {.variants = 2, .volume = 0.4, .range = 4}, padTurns},
               {"teleporter", {.volume = 0.6, .range = 8}, teleport},
               {"teleporter_fly", {.volume = 0.5}, teleportFlight},
               {"falldown", {.volume = 0.65, .range = 7}, fall},
               {"exit_open", {.volume = 0.9}, exitOpens},
               {"exit_loop", {.volume = 0.4, .range = 5, .loop = true}, exitHum},
               {"torch_use", {.variants = 2, .volume = 0.6, .range = 7}, torchThrown},
               // The shop plays it once, too, so it is short.
               {"torch_burn",
                {.volume = 0.5, .range = 4, .loop = true},
                [](Studio& s) { return fire(s, 2.3).loop(2); }},
           })};

}  // namespace
}  // namespace content::foley
