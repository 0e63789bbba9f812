/*
 * Builds short sounds for pickups, score counting, power-ups, the menu and the map, and lists them
 * by name in the table at the end. The builders take a Studio, make their layers from it and mix
 * them into one Wave, often with a reverb laid over the whole mix. Layers stand in braces, which
 * C++ evaluates from left to right, so random draws from the Studio happen in written order, and
 * moving a layer can change what the others draw. Builders whose entries are marked as loops end
 * in wrap, with the loop's length.
 */
#include "content/sounds/Foley.h"

namespace content::foley {
namespace {

// The gaps wander evenly around the one asked for, from 0.3 to 1.7 times it: a gap of 0.04 gives
// 0.012 to 0.068. The pitch is drawn inside the callback, so that each coin gets its own.
Wave coins(Studio& s, int count, double gap) {
    return s.series(count, s.wander(count, gap * 0.3, gap * 1.7), {1, 0.8, 0.3},
                    [&](int, double) { return s.strike(gold, s.random(1900, 3300), 0.25); });
}

Wave coin(Studio& s) {
    // One key is drawn and both notes are built on it, so the interval stays the same across
    // variants: 86 with 93, 88 with 95, or 90 with 97.
    const int key = s.pick({86, 88, 90});
    return mix({{chimes(s, gold, {key, key + 7}, 0.065, 0.55)}, {coins(s, 2, 0.03), 0.3}})
        .reverb(0.5, 0.15);
}

Wave scarab(Studio& s) {
    // The notes are placed around the drawn key, so 81 gives 74, 81, 86 and 79 gives 72, 79, 84.
    const int key = s.pick({81, 79});
    return mix({{s.grains(0.09, 500).band(3500, 3).tremolo(55, 1).fade(0.005, 0.04), 0.4},
                {chimes(s, crystal, {key - 7, key, key + 5}, 0.055, 0.5), 1, 0.02}})
        .reverb(0.5, 0.2);
}

// Picks a whole list of keys rather than a number. The type is spelled out because nested braces
// give template deduction nothing to work with.
Wave ruby(Studio& s) {
    // The same chord climbed from three of its notes, as rubies come by the dozen.
    const auto keys =
        s.pick<std::vector<int>>({{86, 90, 93, 98}, {90, 93, 98, 102}, {81, 86, 90, 93}});
    return mix({{chimes(s, crystal, keys, 0.05, 0.9)}, {glitter(s, 7, 0.06), 0.4, 0.18}})
        .reverb(0.9, 0.3);
}

// The lid's creak lasts 0.22, and the knock, the coins and the chimes enter at 0.18, 0.2 and 0.22,
// so the treasure seems to spill out as the lid stops.
Wave chest(Studio& s) {
    return mix({{creak(s, 0.22, {60, 150}), 0.5},
                {s.strike(wood, 170, 0.18), 0.8, 0.18},
                {coins(s, 16, 0.04), 0.8, 0.2},
                {chimes(s, crystal, {74, 78, 81, 86}, 0.07, 1), 0.9, 0.22}})
        .reverb(0.8, 0.25);
}

Wave weight(Studio& s) {
    // The thud and the bronze share the offset 0.05, so they are heard as one impact after the
    // scrape has begun.
    return mix({{scrape(s, 0.12, 330), 0.5},
                {thud(s, s.about(95), 0.2), 1, 0.05},
                {s.strike(bronze, s.about(240), 0.35), 0.7, 0.05}});
}

Wave star(Studio& s) {
    return mix({{slam(s, 105, 0.25), 0.8},
                {s.strike(bronze, hertz(74), 1), 0.6},
                {chimes(s, crystal, {81, 86, 90, 93}, 0.025, 0.9)},
                {glitter(s, 8, 0.06), 0.35, 0.1}})
        .reverb(0.9, 0.25);
}

// Returns a builder instead of a Wave, so that two table entries can share it. The key is captured
// by value, since the builder is called after this function has returned.
auto counting(int key) {
    return [key](Studio& s) {
        // Alternates between the key and five above it: 86, 91, 86, 91 for the first entry.
        const auto tick = [&](int i, double) {
            return s.strike(gold, hertz(key + i % 2 * 5), 0.13);
        };
        // Eight ticks 0.065 apart fill 0.52, the length it wraps to, so the step across the seam
        // equals the others. Change the count or the gap and the wrap must follow.
        return s.series(8, 0.065, s.wander(8, 0.6, 1), tick).wrap(0.52);
    };
}

Wave bandages(Studio& s) {
    // Later turns sound higher, as the curve grows with along: halfway, at 0.5, it runs from 900
    // to 2100. A turn lasts 0.17 but the next comes after 0.13, so they overlap.
    const auto turn = [&](int, double along) {
        return mix({{cloth(s, 0.17)}, {whoosh(s, 0.17, Curve{600, 1400} * (1 + along)), 0.8}});
    };
    return mix({{s.grains(0.2, {300, 1200}).band({1200, 2800}, 1.5).fade(0.02, 0.04)},
                {s.series(4, 0.13, 1, turn), 0.8, 0.17}});
}

Wave protection(Studio& s) {
    // A vector rather than a braced mix, because the voices are added in a loop. Their lowest key,
    // 62, is also that of the bronze.
    std::vector<Layer> layers{{glitter(s, 9, 0.07), 0.7, 0.1},
                              {s.strike(bronze, hertz(62), 1), 0.9}};
    for (const int key : {62, 69, 74, 78})
        layers.push_back({s.voice({0.9, "uoaaa", hertz(key), 0.85, 0.15}).fade(0.25, 0.3), 0.4});
    return mix(layers).reverb(0.9, 0.35);
}

Wave powerEnds(Studio& s) {
    return mix({{chimes(s, crystal, {86, 81, 75, 74}, 0.08, 0.45)},
                {whoosh(s, 0.45, {2600, 500}), 0.35}})
        .reverb(0.5, 0.2);
}

Wave hourglass(Studio& s) {
    return mix({{chimes(s, bronze, {81, 74}, 0.22, 1)}, {sand(s, 0.9).fade(0.2, 0.6), 0.2}})
        .reverb(0.6, 0.2);
}

Wave lastSeconds(Studio& s) {
    // Even ticks are high and odd ones low. Four of them 0.25 apart make up the wrap's length of
    // 1, and the even count keeps the alternation going across the seam.
    const auto tick = [&](int i, double) { return s.strike(wood, i % 2 ? 660 : 880, 0.09); };
    return mix({{s.series(4, 0.25, 1, tick)},
                {s.strike(bronze, hertz(75), 0.5), 0.45},
                {s.strike(skin, 85, 0.3), 0.8},
                {s.strike(skin, 75, 0.3), 0.6, 0.25}})
        .wrap(1);
}

Wave tap(Studio& s) {
    return mix({{s.strike(stone, s.pick({620, 680}), 0.05)},
                {s.strike(wood, s.pick({294, 330}), 0.11), 0.9}});
}

Wave panelSlides(Studio& s) {
    // The slam enters at 0.15, before the whoosh and the scrape have run out, so the panel stops
    // without a gap.
    return mix({{whoosh(s, 0.2, {500, 1500}), 0.6},
                {scrape(s, 0.18, Curve{380, 520} * s.about(1)), 0.6},
                {slam(s, s.about(130), 0.16), 1, 0.15}});
}

Wave levelChosen(Studio& s) {
    return mix({{s.strike(skin, hertz(50), 0.3)}, {chimes(s, crystal, {74, 81}, 0.07, 0.55), 0.7}})
        .reverb(0.6, 0.2);
}

Wave levelAppears(Studio& s) {
    // The scrape's level is shaped down to 0 while the chimes climb, so the stone gives way to the
    // notes.
    return mix({{slam(s, 62, 0.7)},
                {scrape(s, 1, {170, 140}).shape({1, 0.6, 0}), 0.55},
                {rubble(s, 9, 0.09), 0.25, 0.1},
                {chimes(s, crystal, {69, 74, 78, 81, 86}, 0.08, 1), 0.55, 0.15}})
        .reverb(1, 0.3);
}

Wave fogLifts(Studio& s) {
    return mix({{wind(s, 2.2, {260, 620, 800, 450}).fade(0.35, 1.5)},
                {glitter(s, 10, 0.13), 0.15, 0.4}})
        .reverb(1, 0.3);
}

// Nothing else here names this object, and the unnamed namespace hides it from other sources, so
// its construction alone puts the table to use. Designated initializers must keep the order in
// which the options are declared.
const bake::Recipe rewards{
    family("rewards", "content/sounds/Rewards.cpp",
           {
               {"pickup_coin", {.variants = 3, .volume = 0.5}, coin},
               {"pickup_scarab", {.variants = 2, .volume = 0.55}, scarab},
               {"pickup_diamond", {.variants = 3, .volume = 0.55}, ruby},
               {"pickup_treasure_chest", {.volume = 0.75}, chest},
               {"pickup_weight", {.variants = 2, .volume = 0.7}, weight},
               {"receive_star", {.volume = 0.75}, star},
               {"count_score", {.volume = 0.3, .loop = true}, counting(86)},
               {"count_score_alt", {.volume = 0.3, .loop = true}, counting(93)},
               {"bandages_use", {.volume = 0.6}, bandages},
               {"protection", {.volume = 0.65}, protection},
               {"powerup_ended", {.volume = 0.5}, powerEnds},
               {"time_reminder", {.volume = 0.6}, hourglass},
               {"5_second_warning", {.volume = 0.65, .loop = true}, lastSeconds},
               // Buttons play it at full volume, past the table.
               {"menu_navigation", {.variants = 2, .volume = 1, .loudness = -28}, tap},
               {"panel_move", {.variants = 2, .volume = 0.5}, panelSlides},
               {"select_level", {.volume = 0.6}, levelChosen},
               {"enter_exit_alt", {.volume = 0.8}, levelAppears},
               {"map_fog_move", {.volume = 0.5}, fogLifts},
           })};

}  // namespace
}  // namespace content::foley
