/*
 * Checks effects, footsteps, area loops, music and ambience by the channels they occupy and the
 * volumes they play at. The fixture starts a runtime, loads the real sound archive and installs a
 * small sound table, with the player node as the listener. Time moves through runtime.step() and
 * runtime.advance(), so fades and pauses can be measured closely. Master volumes set in a test
 * apply to the sounds it starts afterwards.
 */
#include "game/sound/Sound.h"

#include "framework/mvc/core/Core.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AppSettingsProxy.h"
#include "game/modules/game/component/FootSteps.h"
#include "game/sound/AmbientRumble.h"
#include "game/sound/AmbientSound.h"
#include "game/sound/AreaSoundLoop.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/MissingContent.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

// Rolling_stone is the one sound here that is both in the table and in the archive, so tests use
// it for something audible and the others for silence.
struct Sounds : testing::Test {
    Sounds() {
        Globals::init(&runtime::stage(), nullptr);
        AppSettingsProxy::settings().mediaUrl = "media/";
        const Bytes zip = runtime::readFile(runtime::appDir() / "sounds.zip").value();
        framework::SoundFX::init(make<audio::SoundLibrary>(zip, "sounds.zip"));
        const SoundTable table{{"rolling_stone", {.c = 1, .v = 0.8, .r = 4}}, {"absent", {.v = 1}}};
        Sound::init(table);
        AreaSoundLoop::init(table);
        Sound::setListener(player);
    }

    /// Whether anything sounds within that time.
    bool waitForSound(double seconds) {
        // The clock counts milliseconds, the argument seconds.
        const double end = runtime::now() + seconds * 1000;
        while (audio::playingChannels() == 0 && runtime::now() < end)
            runtime.step();
        return audio::playingChannels() > 0;
    }

    // Declared first, so it exists before the nodes and the constructor body, and is destroyed
    // after the nodes.
    runtime::Runtime runtime{runtime::Options::forTests()};
    Ref<scene::Node> player = make<scene::Node>();
    Ref<scene::Node> ball = make<scene::Node>();
};

TEST_F(Sounds, PlayAVariantAtTheTableVolumeOrNothing) {
    framework::SoundFX::setMasterVolume(0.5);
    // The table volume is scaled by the master volume: 0.8 * 0.5 = 0.4.
    EXPECT_DOUBLE_EQ(Sound::play(Sound::ROLLING_STONE)->volume(), 0.4);
    EXPECT_FALSE(Sound::play(Sound::JUMP));
    EXPECT_FALSE(Sound::play("absent"));

    std::set<std::string> picked;
    for (int draw = 0; draw < 50; ++draw) {
        // Two variants give the suffixes 1 and 2, and an entry with default values just 1. Fifty
        // draws make it very unlikely that one is missed.
        picked.insert({Sound::pickVariant("a", {.c = 2}), Sound::pickVariant("b", {})});
    }
    EXPECT_EQ(picked, (std::set<std::string>{"sound_a1", "sound_a2", "sound_b1"}));
}

TEST_F(Sounds, FootStepsTakeTurnsAcrossAStop) {
    // Only every second step is to be heard.
    const auto steps = make<FootSteps>(std::vector{Sound::JUMP, Sound::ROLLING_STONE}, 500, ball);
    steps->start();
    // The first step is the silent JUMP. The pause does not reset the turn, so the next start()
    // begins with the audible one.
    EXPECT_FALSE(waitForSound(0.3));
    steps->stop();
    EXPECT_FALSE(waitForSound(1));
    steps->start();
    EXPECT_TRUE(waitForSound(0.05));
    // Starting again while running must not disturb the rhythm.
    steps->start();
    const int heardAt = runtime::now();
    while (audio::playingChannels() < 2 && runtime::now() < heardAt + 2000)
        runtime.step();
    // Steps come every 500 ms and every second one is audible, which puts the sounds 1000 ms
    // apart.
    EXPECT_NEAR(runtime::now() - heardAt, 1000, 50);
    steps->dispose();
}

TEST_F(Sounds, AnAreaSoundFadesWithTheDistanceOnTheGround) {
    // The height of 50 does not count. At ground distance 2 of radius 4 half the volume remains,
    // 0.8 * 0.5 = 0.4, and at 4 nothing is played at all.
    ball->setPosition(0, 50, 2);
    EXPECT_DOUBLE_EQ(Sound::playAreaSound(Sound::ROLLING_STONE, *ball)->volume(), 0.4);
    ball->setZ(4);
    EXPECT_FALSE(Sound::playAreaSound(Sound::ROLLING_STONE, *ball));
}

TEST_F(Sounds, ALoopStartsWithinItsRadiusAndStopsWellBeyondIt) {
    const auto loop = make<AreaSoundLoop>(Sound::ROLLING_STONE, *ball);
    loop->start();
    // Distance 4.8 appears twice on purpose: coming from outside the radius of 4 the loop stays
    // silent, but once running it goes on at its last volume. At 6 it stops, and at 0 it starts
    // again at the full 0.8.
    const std::pair<double, double> volumeByDistance[] = {
        {4.8, 0}, {2, 0.4}, {4.8, 0.4}, {6, 0}, {0, 0.8}};
    for (const auto& [distance, volume] : volumeByDistance) {
        ball->setY(distance);
        runtime.step();
        EXPECT_DOUBLE_EQ(loop->channel() ? loop->channel()->volume() : 0, volume) << distance;
    }

    // Changing the module also ends a loop, without a call to stop().
    framework::Core::getInstance()->sendNotification(Notification::ACTIVATE_MODULE,
                                                     ModuleName::MAP);
    EXPECT_FALSE(waitForSound(0.1));
}

TEST_F(Sounds, MusicFollowsItsSwitchAndCanPlayAgainOnceItHasFaded) {
    Music& track = *Sound::menuTheme();
    Music::setMasterVolume(0);
    track.play();
    EXPECT_EQ(track.channel()->volume(), 0);
    Music::setMasterVolume(1);
    track.setVolume(track.volume());

    track.fadeOut();
    runtime.advance(0.5);
    // Playing during a fade does not call it off: the volume is still down near 0.3, and the track
    // ends soon after.
    track.play();
    EXPECT_NEAR(track.channel()->volume(), 0.3, 0.02);
    runtime.advance(0.6);
    EXPECT_FALSE(track.isPlaying());
    EXPECT_EQ(audio::playingChannels(), 0);

    track.play();
    Sound::mainTheme()->play();
    // The track was replaced by the main theme in between, and must be able to take over again.
    track.play();
    EXPECT_TRUE(track.channel()->isPlaying());
}

TEST_F(Sounds, ADamagedSoundIsReportedOnceAndStaysSilent) {
    const Bytes models = runtime::readFile(runtime::appDir() / "media/android-low.qmx").value();
    // A file of models stands in for the sound library, so its entry is found but cannot be
    // decoded as sound.
    framework::SoundFX::init(make<audio::SoundLibrary>(models, "models"));
    int reports = 0;
    runtime::onMissingContent().add([&] { ++reports; });
    EXPECT_FALSE(framework::SoundFX::play("source/bat"));
    EXPECT_FALSE(framework::SoundFX::play("source/bat"));
    EXPECT_EQ(reports, 1);
}

TEST_F(Sounds, ATrackThatBreaksOffStartsAgainAfterFiveSeconds) {
    Music& track = *Sound::menuTheme();
    track.play();
    track.channel()->stop();
    // Stopping the channel and firing its completion by hand imitates a track that broke off.
    track.channel()->onComplete.trigger();
    runtime.advance(4.9);
    EXPECT_FALSE(track.isPlaying());
    runtime.advance(0.2);
    EXPECT_TRUE(track.channel()->isPlaying());
}

TEST_F(Sounds, AmbienceComesOneAtATimeUntilItIsStopped) {
    const auto ambience = make<AmbientSound>();
    ambience->play();
    ambience->play();
    // The second play() must not set up a second timer beside the first.
    EXPECT_EQ(tween::activeCount(), 1);
    for (int round = 0; round < 2; ++round) {
        // The pause lasts at least 5.9 seconds and at most 5.9 + 9.2 = 15.1. The loop below waits
        // for silence, so that the next pause is measured from the end of the sound.
        EXPECT_FALSE(waitForSound(5.9));
        ASSERT_TRUE(waitForSound(9.2));
        while (audio::playingChannels() > 0)
            runtime.step();
    }
    ambience->stop();
    // Sixteen seconds outlast the longest pause, so a timer left running would be heard.
    EXPECT_FALSE(waitForSound(16));
}

TEST_F(Sounds, ARumbleShakesTheCameraUntilItIsStopped) {
    // The fixture has no 3D scene, and the rumble needs a camera to shake.
    Globals::setScene3D(make<scene::Scene>(gpu::Profile::Baseline));
    const scene::Camera& camera = Globals::scene3D()->camera();
    const Vec3 rest = camera.position();
    const auto rumble = make<AmbientRumble>();
    rumble->start(5, 6);
    ASSERT_TRUE(waitForSound(6.1));
    runtime.advance(4);
    EXPECT_NE(camera.position(), rest);

    rumble->stop();
    runtime.advance(0.5);
    EXPECT_EQ(camera.position(), rest);
    // The camera is at rest before the sound has faded, so one channel is still busy here.
    EXPECT_EQ(audio::playingChannels(), 1);
    runtime.advance(0.6);
    // This also fails if the fade is unfinished, since a channel still playing counts as sound.
    // Ten seconds are longer than the 6 within which the next rumble would come.
    EXPECT_FALSE(waitForSound(10));
}

}  // namespace
}  // namespace game
