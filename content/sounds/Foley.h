#pragma once

#include "bake/audio/Bank.h"

/// The noises that several effects are built from.
namespace content::foley {

using namespace bake::audio;
using enum bake::audio::Material;

/// A bank of effects whose recipes stand in `file` and may use everything here.
bake::Step family(const std::string& name, const std::string& file, std::vector<Effect> effects);

/// A soft weight landing.
Wave thud(Studio& s, double pitch, double seconds);
/// Air parted by something that passes.
Wave whoosh(Studio& s, double seconds, const Curve& centre);
/// Stone dragged over stone. The lower the pitch, the heavier the slab.
Wave scrape(Studio& s, double seconds, const Curve& pitch);
/// A block coming to rest, and the grit that it shakes loose.
Wave slam(Studio& s, double pitch, double seconds);
/// Pebbles that bounce and settle.
Wave rubble(Studio& s, int stones, double gap);
Wave sand(Studio& s, double seconds);
Wave cloth(Studio& s, double seconds);
Wave fire(Studio& s, double seconds);
Wave wind(Studio& s, double seconds, const Curve& pitch);
/// Wood under strain, which sticks and slips so many times a second.
Wave creak(Studio& s, double seconds, const Curve& slips);
/// MIDI keys struck one after another.
Wave chimes(Studio& s, Material material, const std::vector<int>& keys, double gap, double ring);
/// A shower of tiny bells in the scale of the music.
Wave glitter(Studio& s, int count, double gap);
/// One syllable over and over, as `pitch` moves across the whole laugh.
Wave laugh(Studio& s, int count, const Curve& pitch, const Utterance& syllable);

}  // namespace content::foley
