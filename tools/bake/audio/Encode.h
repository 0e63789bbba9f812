#pragma once

#include "bake/Bake.h"
#include "bake/audio/Wave.h"

namespace bake::audio {

/// Mono, 16 bits.
Bytes wav(const Wave& wave);
/// One or two channels. The file records its padding, so that a decoder can loop it without a gap.
Bytes mp3(const std::vector<Wave>& channels, int kilobits, int rate);

}  // namespace bake::audio
