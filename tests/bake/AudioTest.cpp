/*
 * Checks the audio bake from raw wave to finished parts: mastering, loops, a bank's files and
 * rows, and tunes performed from ABC text. Each test makes its own input, from Studio waves or
 * inline text.
 */
#include "bake/audio/Bank.h"
#include "bake/audio/SoundFont.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

namespace bake::audio {
namespace {

using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;

TEST(Audio, MasteringLevelsAnySourceWithoutClippingClicksOrOffset) {
    // One source far too quiet and one far too loud, both pushed off centre by 0.5, must reach the
    // same loudness.
    for (const double gain : {0.001, 40.0}) {
        Wave raw = Studio("hiss").noise(0.5);
        for (float& sample : raw.samples)
            sample += 0.5F;
        const Wave wave = master(raw.shape(gain), {.loudness = -15});
        EXPECT_NEAR(wave.loudness(0.2), -15, 0.5);
        EXPECT_LT(wave.peak(), 0.8);
        // Exact zeros at both ends, as a jump from or to silence is heard as a click.
        EXPECT_EQ(wave.samples.front(), 0);
        EXPECT_EQ(wave.samples.back(), 0);
        EXPECT_NEAR(std::reduce(wave.samples.begin(), wave.samples.end()) / wave.size(), 0, 0.001);
    }
}

TEST(Audio, ALoopMustMeetItself) {
    // 100.25 cycles end a quarter of the way into one, so the end does not meet the start.
    const Wave cutMidCycle = Studio::sine(1, 100.25);
    EXPECT_THROW(master(cutMidCycle, {.loop = true}), std::runtime_error);
    EXPECT_NO_THROW(master(Studio::sine(1.2, 100.25).loop(1), {.loop = true}));
}

TEST(Audio, ABankGivesDistinctVariantsAndTheirRowsTheSameEveryTime) {
    // Captures by copy, since the inner function runs after `hiss` has returned.
    const auto hiss = [](double seconds) { return [=](Studio& s) { return s.noise(seconds); }; };
    const Step step = bank("test", {},
                           {{"step", {.variants = 2, .volume = 0.5, .range = 4}, hiss(0.1)},
                            {"gust", {}, hiss(3)},
                            {"wind", {.loop = true}, hiss(3)}});
    Job first;
    Job second;
    step.run(first);
    step.run(second);

    // Only the sound with two variants gets numbered names. Gust and wind are equally long, yet
    // the loop is a wav and the other an mp3.
    ASSERT_THAT(first.parts, testing::UnorderedElementsAre(Key("sounds/entries/sound_step1.wav"),
                                                           Key("sounds/entries/sound_step2.wav"),
                                                           Key("sounds/entries/sound_gust.mp3"),
                                                           Key("sounds/entries/sound_wind.wav"),
                                                           Key("sounds/rows/test.json")));
    // Only `step` has a row; the loop flag alone gives `wind` none.
    EXPECT_EQ(toText(first.parts["sounds/rows/test.json"]), R"({"step":{"c":2,"r":4.0,"v":0.5}})");
    // Compared inside EXPECT_TRUE so that a failure does not print whole sound files.
    EXPECT_TRUE(first.parts["sounds/entries/sound_step1.wav"] !=
                first.parts["sounds/entries/sound_step2.wav"]);
    EXPECT_TRUE(first.parts == second.parts);
}

TEST(Audio, ATuneLastsItsBarsAndABrokenOneIsNamed) {
    const std::string head = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 73\n";
    const auto [sound, seconds] = perform("scale.abc", head + "ABcd|A2z2|\n", EFFECT_RATE);
    // Two bars of four quarter notes at 120 a minute: 8 * 0.5 s = 4 s, with the closing rest
    // counted.
    EXPECT_DOUBLE_EQ(seconds, 4);
    EXPECT_GT(sound.left.peak(), 0.001);

    // The middle bar holds three beats of four, and the error must name the tune.
    EXPECT_THAT([&] { perform("short-bar.abc", head + "ABcd|ABc|ABcd|\n", EFFECT_RATE); },
                ThrowsMessage<std::runtime_error>(HasSubstr("short-bar.abc")));
}

}  // namespace
}  // namespace bake::audio
