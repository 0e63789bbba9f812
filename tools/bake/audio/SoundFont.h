#pragma once

#include "bake/Bake.h"
#include "bake/audio/Wave.h"

namespace bake::audio {

/// List it in the sources of any step that plays it.
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

struct Stereo {
    Wave left;
    Wave right;
};

struct Performance {
    Stereo sound;    ///< goes on until the last note has rung out
    double seconds;  ///< of the bars themselves
};

/// Plays a tune in ABC notation, in common time and at one tempo, on the sound font.
/// Throws, naming the tune, for anything in it that abc2midi remarks on.
Performance perform(const std::string& name, const std::string& abc, int rate);

}  // namespace bake::audio
