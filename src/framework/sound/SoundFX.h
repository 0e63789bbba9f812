#pragma once

#include "platform/audio/Sound.h"

#include <string_view>

namespace framework {

/// Plays the sounds of the loaded library by their full names. Before `init`, and for a name that
/// the library lacks, the results are null.
class SoundFX {
public:
    SoundFX() = delete;

    static void init(audio::SoundLibrary* library);

    static Ref<audio::Sound> getSound(std::string_view name);
    /// `loops` is the play count, from 0 (once too) to `audio::ENDLESS`. `pan` runs from -1 (left)
    /// to 1.
    static Ref<audio::Channel> play(std::string_view name, double volume = 1, int loops = 0,
                                    double pan = 0);
    /// Forgets the cached sounds.
    static void clearPool();

    /// Scales every later `play`. What is playing keeps its volume.
    static double masterVolume();
    static void setMasterVolume(double volume);
};

}  // namespace framework
