#pragma once

#include "bake/Picture.h"
#include "bake/audio/Wave.h"

namespace bake::audio {

struct Plot {
    std::string label;
    Wave wave;
};

/// A contact sheet: for each sound its measures, its outline, and its spectrum from 40 Hz to
/// 11 kHz with the octaves evenly spaced.
Picture spectrograms(const std::vector<Plot>& plots, int columns);

}  // namespace bake::audio
