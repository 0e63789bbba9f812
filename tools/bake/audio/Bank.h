#pragma once

#include "bake/Bake.h"
#include "bake/audio/Studio.h"

namespace bake::audio {

/// How an effect is levelled and how the game plays it.
struct Use {
    int variants = 1;
    /// Its volume in the sound table. Without one it is left out of the table, and its entry in
    /// the library carries no variant number: the game plays it by that name, at its own volume.
    double volume = 0;
    double range = 0;  ///< in tiles, for a sound that comes from a place on the board
    bool loop = false;
    /// In dB. Effects share one loudness, so that the table's volumes alone set their balance.
    double loudness = -15;
};

struct Effect {
    std::string name;
    Use use;
    std::function<Wave(Studio&)> make;
};

/// Levels a sound and frees it of offset; unless it loops, it also begins and ends in silence.
/// Throws for a sound that is silent, or for a loop that would click.
Wave master(const Wave& raw, const Use& use);

/// A step that bakes a family of effects. Its parts are the library's entries, below `ENTRIES`,
/// and its rows of the sound table, as a JSON object below `TABLES`.
Step bank(const std::string& family, std::vector<std::string> sources, std::vector<Effect> effects);

constexpr const char* BANKS = "sounds/bank/";
constexpr std::string_view ENTRIES = "sounds/entries/";
constexpr std::string_view TABLES = "sounds/rows/";

}  // namespace bake::audio
