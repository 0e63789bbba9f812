/*
 * Plays sounds against the runtime's test clock and checks how many channels are active and which
 * of them report their end. A tiny sound built in memory covers decoding, looping and damaged
 * data, while the last test streams music from a file.
 */
#include "platform/audio/Sound.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace audio {
namespace {

/// A quarter of a second of silence: 8-bit mono at 8000 Hz.
Bytes shortWav() {
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of the literal; without it the text would end at its first
    // zero byte.
    Bytes wav =
        toBytes("RIFF\xF4\x07\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                "data\xD0\x07\0\0"sv);
    // Unsigned 8-bit samples rest at 0x80, not at 0, and 2000 of them at 8000 Hz last 0.25
    // seconds.
    wav.resize(wav.size() + 2000, 0x80);
    return wav;
}

TEST(Sound, PlaysItsLoopsByTheClockAndThenReports) {
    runtime::Runtime runtime{runtime::Options::forTests()};
    const auto sound = Sound::decode(shortWav(), "short");
    EXPECT_NEAR(sound->length(), 0.25, 0.01);

    int ends = 0;
    sound->play(1, 2)->onComplete.add([&] { ++ends; });
    const auto endless = sound->play(0.5, ENDLESS, -1);
    endless->onComplete.add([&] { ++ends; });
    // Two loops last 0.5 seconds, so both channels still play at 0.45 and only the endless one at
    // 0.65. Stopping that one does not count as completion, which keeps ends at 1.
    runtime.advance(0.45);
    EXPECT_EQ(playingChannels(), 2);
    runtime.advance(0.2);
    EXPECT_EQ(playingChannels(), 1);
    endless->stop();
    runtime.step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(playingChannels(), 0);
}

TEST(Sound, NamesWhatIsCorrupt) {
    const runtime::Runtime runtime{runtime::Options::forTests()};
    for (const std::size_t size : {0, 10, 30}) {
        Bytes cut = shortWav();
        cut.resize(size);
        EXPECT_THROW(Sound::decode(cut, "cut"), FormatError) << size;
        EXPECT_THROW(SoundLibrary(cut, "cut"), FormatError) << size;
    }
}

TEST(Sound, StreamsOneTrackAtATimeAndStaysSilentForAMissingOne) {
    runtime::Runtime runtime{runtime::Options::forTests()};
    const auto track = Sound::stream("media/music/track01.mp3");
    const auto first = track->play(1, ENDLESS);
    runtime.advance(1);
    EXPECT_GE(track->length(), 60);
    EXPECT_TRUE(first->isPlaying());

    // Starting another stream ends the first even though the new file does not exist, and the
    // failure raises no error.
    const auto missing = Sound::stream("no-such.mp3")->play();
    runtime.advance(1);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(runtime.uncaughtErrors().empty());
}

}  // namespace
}  // namespace audio
