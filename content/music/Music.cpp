#include "bake/audio/Encode.h"
#include "bake/audio/SoundFont.h"
#include "bake/audio/Spectrogram.h"

namespace content {
namespace {

using namespace bake::audio;

constexpr int RATE = 32000;
constexpr int KILOBITS = 96;
constexpr double CEILING = 0.8;

/// `loudness` is that of the loudest three seconds, in dB, before the game's volume for the track.
bake::Step track(const std::string& tune, const std::string& file, double loudness) {
    const auto path = "content/music/" + tune + ".abc";
    auto run = [=](bake::Job& job) {
        const auto [sound, seconds] = perform(path, job.readText(path), RATE);
        std::vector channels{sound.left.high(35).wrap(seconds), sound.right.high(35).wrap(seconds)};
        const double measured = (channels[0].loudness(3) + channels[1].loudness(3)) / 2;
        // The last bar rings on into the first, so the very first play would begin with a step.
        for (Wave& channel : channels)
            channel =
                channel.shape(fromDecibels(loudness - measured)).limit(CEILING).fade(0.003, 0.003);
        job.files["media/music/" + file] = mp3(channels, KILOBITS, channels.front().rate);
        if (job.wantsSheets)
            job.sheets["music-" + tune + ".png"] = spectrograms({{tune, channels[0]}}, 1).png();
    };
    return {.name = "music/" + tune,
            .sources = {"content/music/Music.cpp", path, "tools/bake/audio", SOUND_FONT},
            .run = run};
}

const bake::Recipe title{track("title", "track01.mp3", -17)};
const bake::Recipe map{track("map", "track02.mp3", -19)};
const bake::Recipe level{track("level", "track03.mp3", -16)};

}  // namespace
}  // namespace content
