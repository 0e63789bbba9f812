/*
 * Scores the short pieces of music that mark the turning points of a game. `phrase` turns ABC
 * notation into a wave, and `mix` lays drums, gongs and other noises around it. The start times of
 * those layers are written in seconds but follow from the music: one sixteenth lasts 15 / tempo
 * seconds. Whoever changes a tempo or the notes before an accent has to move the drum or gong that
 * falls on it.
 */
#include "bake/audio/SoundFont.h"
#include "content/sounds/Foley.h"

#include <fmt/core.h>

namespace content::foley {
namespace {

/// General MIDI programs.
enum Instrument { harp = 46, trumpet = 56, trombone = 57, oboe = 68, bassoon = 70 };

/// A phrase in ABC notation, counted in sixteenths, in the scale of the music.
Wave phrase(Instrument instrument, int tempo, std::string_view notes) {
    // fmt leaves percent signs alone, so both of them reach the text, where they open an ABC
    // directive. The key is G minor with each F raised to F sharp.
    const auto abc = fmt::format("X:1\nM:4/4\nL:1/16\nQ:1/4={}\nK:Gm ^f\n%%MIDI program {}\n"
                                 "%%MIDI chordattack 0\n!f! {}\n",
                                 tempo, static_cast<int>(instrument), notes);
    // The two channels are added into one, since an effect is a single wave here.
    auto [left, right] = perform(std::string(notes), abc, EFFECT_RATE).sound;
    left.add(right);
    return left.trim(-30).fade(0, 0.25);
}

Wave drum(Studio& s) {
    return mix({{s.strike(skin, hertz(38), 0.8)}, {thud(s, 90, 0.3), 0.6}});
}

Wave gong(Studio& s, int key, double ring) {
    // The upper partial lies 19.3 semitones higher, a factor of 2^(19.3 / 12) or about 3.05. Being
    // slightly off a whole multiple, it sounds like metal. It swells in over 0.15 s, after the
    // blow.
    return mix({{s.strike(bronze, hertz(key), ring)},
                {s.strike(bronze, hertz(key + 19.3), ring * 0.7).fade(0.15, 0), 0.4}});
}

Wave levelBegins(Studio& s) {
    // At tempo 150 a sixteenth lasts 0.1 s, so the trombone's long chord comes after six of them,
    // at 0.6 s. The harp's eight notes of 0.075 s end there too, and the gong and the second drum
    // join in.
    return mix({{drum(s), 0.8},
                {phrase(harp, 200, "DEFG ABcd"), 0.6},
                {phrase(trombone, 150, "z2 [D,A,]2 [D,A,]2 [A,D]6"), 0.8},
                {gong(s, 50, 2), 0.5, 0.6},
                {drum(s), 0.9, 0.6}})
        .reverb(1.2, 0.25);
}

Wave levelWon(Studio& s) {
    return mix({{phrase(trumpet, 150, "[FA]2 [FA][FA] [GB]2 [Ge]2 [Fd]8")},
                {phrase(trombone, 150, "[D,D]4 [E,B,]4 [D,A,]8"), 0.7},
                {phrase(harp, 150, "z8 DFAd fad'2"), 0.6},
                {drum(s), 0.6},
                {drum(s), 0.7, 0.8},
                {glitter(s, 12, 0.08), 0.2, 0.8}})
        .reverb(1.3, 0.3);
}

Wave threeStars(Studio& s) {
    return mix({{phrase(trumpet, 170, "DFAd z A d2 [Adf]8")},
                {phrase(harp, 240, "DFAd FAdf Adfa d'4"), 0.7},
                {gong(s, 62, 2), 0.35, 0.7},
                {drum(s), 0.6, 0.7},
                {glitter(s, 20, 0.07), 0.35, 0.7}})
        .reverb(1.4, 0.3);
}

Wave lifeLost(Studio& s) {
    // Eight sixteenths at tempo 130 take 0.923 s, so the drum at 0.92 falls on the last note of
    // both instruments.
    return mix({{phrase(oboe, 130, "A2 G2 FGFE D6"), 0.8},
                {phrase(bassoon, 130, "C,4 E,4 D,6"), 0.7},
                {drum(s), 0.7, 0.92}})
        .reverb(1.1, 0.25);
}

Wave timeOver(Studio& s) {
    return mix({{gong(s, 43, 3)}, {drum(s), 0.8}, {phrase(trombone, 110, "[E,B,]4 [D,A,]6"), 0.6}})
        .reverb(1.5, 0.3);
}

Wave timeRunsShort(Studio& s) {
    // Two sixteenths at tempo 140 last 0.214 s, so the four drums fall on the four chords, and the
    // gong on the last one at 0.64 s.
    return mix({{phrase(trombone, 140, "[D,A,]2 [E,B,]2 [D,A,]2 [E,B,E]7")},
                {s.series(4, 0.214, {0.6, 1}, [&](int, double) { return drum(s); }), 0.8},
                {gong(s, 51, 2), 0.5, 0.64}})
        .reverb(1.3, 0.3);
}

Wave finale(Studio& s) {
    // Both phrases reach their final chord after eight sixteenths of 0.1875 s, which is where the
    // drum falls, at 1.5 s.
    return mix({{gong(s, 38, 5), 0.8},
                {slam(s, 55, 1)},
                {scrape(s, 4, {140, 120}).low(900).fade(0.3, 2.5), 0.35},
                {phrase(trombone, 80, "[D,A,]4 [E,B,]3 [C,G,] [D,A,D]8"), 0.8},
                {phrase(trumpet, 80, "z4 GFE2 [FAd]8"), 0.7},
                {drum(s), 0.8, 1.5}})
        .reverb(2.2, 0.35);
}

bake::Step withSoundFont(bake::Step step) {
    // The phrases depend on the sound font as well as on the code, so it joins the sources that
    // `family` lists.
    step.sources.emplace_back(SOUND_FONT);
    return step;
}

const bake::Recipe fanfares{
    withSoundFont(family("fanfares", "content/sounds/Fanfares.cpp",
                         {
                             {"start_game", {.volume = 0.75}, levelBegins},
                             {"exit_enter", {.volume = 0.85}, levelWon},
                             {"life_lost", {.volume = 0.7}, lifeLost},
                             {"time_over", {.volume = 0.85}, timeOver},
                             {"3stars", {.loudness = -16}, threeStars},
                             {"time_critical", {.loudness = -17}, timeRunsShort},
                             {"extro_logo", {}, finale},
                         }))};

}  // namespace
}  // namespace content::foley
