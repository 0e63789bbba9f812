/*
 * Plays short levels through the real heads-up display and checks its counters, alarm, power-up
 * buttons and tip arrows, then the pause and info panels opened from it. Input goes in as taps,
 * walks and notifications; results are read from the visible texts, the recorded notification
 * bodies, the logged events and the shared progression. Waits are part of the checks: buttons
 * bounce, panels slide, and the game stays paused until a closing panel has gone. Many tests tap
 * twice or with two fingers to show that an action takes effect once.
 */
#include "game/modules/game/ui/hud/HUDMediator.h"

#include "game/model/GameDataProxy.h"
#include "game/modules/game/ui/hud/component/HudButton.h"
#include "game/modules/game/ui/hud/component/TopPanelScore.h"
#include "game/modules/game/ui/hud/component/TopPanelTimeBonus.h"
#include "game/modules/game/ui/hud/component/TopPanelTimer.h"
#include "game/modules/game/ui/pause/PausePanel.h"
#include "game/view/ui/InfoPanel.h"
#include "platform/audio/Channel.h"
#include "platform/gpu/Context.h"
#include "support/Interface.h"
#include "support/Level.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Two of each, so a test can use one, see 1 left, use the other and see the button run out.
constexpr const char* ALL_POWER_UPS = "powerups: torch=2 camouflage=2 mummy=2 scarab=2 hourglass=2";

HudButton& button(PowerUpType type) {
    // The level must offer a button for the type, as the result is dereferenced directly. It is
    // looked up again on each call.
    return *HUDMediator::instance()->button(type);
}

template <class Counter>
std::vector<std::string> readingOf() {
    // Needs at least one such counter on screen. An empty result therefore means that the counter
    // is there but shows no text.
    return texts(*shown<Counter>().at(0));
}

TEST(Hud, CountersFollowThePlay) {
    Level level{"S o $ o . E", "", "time: 2:00"};
    // The clock set to 2:00 has already run down to 1:57 when the constructor returns.
    EXPECT_THAT(texts(), ElementsAre("0/1", "1:57", "0/2", "0"));
    level.walk({{1, 0}});
    EXPECT_THAT(texts(), IsSupersetOf({"0/1", "1/2", "500"}));
    level.walk({{3, 0}});
    // Each o is worth 500 and the $ between them 1000, so the walk ends at 2.000. Taking the last
    // o also brings up the time bonus.
    EXPECT_THAT(texts(), IsSupersetOf({"Time bonus", "2/2", "2.000"}));

    // The score text is blank while it is stolen and has to come back unchanged.
    level.play().sendNotification(Notification::STEAL_SCORE, true);
    level.step();
    EXPECT_THAT(readingOf<TopPanelScore>(), IsEmpty());
    level.play().sendNotification(Notification::STEAL_SCORE, false);
    level.wait(0.15);
    EXPECT_THAT(readingOf<TopPanelScore>(), ElementsAre("2.000"));

    level.play().timer()->setTime(64.9);
    const auto bonus = make<TopPanelTimeBonus>();
    // The bonus is cut down to whole hundreds: 64.9 * 20 = 1298 shows 1.200, and 59 * 20 = 1180
    // shows 1.100.
    EXPECT_THAT(texts(*bonus), ElementsAre("1.200"));  // 20 points a second
    level.play().timer()->setTime(59);
    EXPECT_THAT(texts(*bonus), ElementsAre("1.100"));
    bonus->dispose();
}

TEST(Hud, TheAlarmSoundsOnlyWhileTheLastSecondsRun) {
    Level level{"S ."};
    // Returns how many more audio channels play after the action than before it. The cast to int
    // makes one stopped loop read as -1.
    const auto loops = [&](auto action) {
        const auto before = audio::playingChannels();
        action();
        return static_cast<int>(audio::playingChannels() - before);
    };
    const auto freeze = [&](bool frozen) {
        return loops(
            [&] { level.play().sendNotification(Notification::PAUSE_GAME_TIMER, frozen); });
    };
    // Setting the clock does not raise the alarm at once; it comes as the clock runs on below 30
    // seconds.
    level.play().timer()->setTime(30);
    EXPECT_THAT(level.bodies("timeCritical"), IsEmpty());
    level.until("timeCritical", 0.6);

    EXPECT_EQ(freeze(true), -1);
    EXPECT_EQ(freeze(false), 1);
    // Unfreezing a clock that is already running must not start a second loop, which nothing would
    // then stop.
    EXPECT_EQ(freeze(false), 0);
    level.wait(1);
    // Freezing and unfreezing restarts the sound but does not announce the critical time again.
    EXPECT_EQ(level.bodies("timeCritical").size(), 1U);
    EXPECT_EQ(loops([&] { level.play().sendNotification(Notification::PLAYER_DIED); }), -1);
    // Death ends the alarm for good: a later unfreeze must not bring the loop back.
    EXPECT_EQ(freeze(false), 0);
}

TEST(Hud, TimedPowerUpsLastTheirTimeAndRunOut) {
    Level level{"S . .", "", std::string{"time: 9:00;"} + ALL_POWER_UPS};
    const GameDataProxy& data = *GameDataProxy::instance();
    const struct {
        PowerUpType type;
        const char* note;
        double seconds;
        std::function<bool()> works;
    } cases[] = {
        {PowerUpType::CAMOUFLAGE, "activateCamouflage", data.getCamouflageDuration(),
         [&] { return level.player().camouflageActive(); }},
        {PowerUpType::PROTECTION, "activateProtection", data.getProtectionDuration(),
         [&] { return level.player().protectionActive(); }},
        {PowerUpType::MUMMY, "activateSmallMummy", data.getSmallMummyCooldown(),
         [&] { return level.tile(0, 0).smallMummy != nullptr; }},
        {PowerUpType::HOURGLASS, "pauseGameTimer", data.getHourGlassDuration(),
         [&] {
             const auto before = readingOf<TopPanelTimer>();
             // The hourglass has no flag to ask, so its check compares two clock readings 1.5
             // seconds apart. The check itself uses up play time, which the waits in the loop
             // below have to allow for.
             level.wait(1.5);
             return readingOf<TopPanelTimer>() == before;
         }},
    };
    level.frameMilliseconds = [] { return 50; };
    for (const auto& [type, note, seconds, works] : cases) {
        SCOPED_TRACE(note);
        const std::string key{keyOf(type)};
        EXPECT_FALSE(works());
        level.tap("powerup_" + key);
        // A second tap while the power-up is working must not spend another one: the count goes
        // from 2 to 1, not to 0.
        level.tap(placeOf("powerup_" + key));
        EXPECT_TRUE(works());
        EXPECT_THAT(texts(button(type)), ElementsAre("1"));
        EXPECT_EQ(events().back(), R"(usePowerUp {"type":")" + key + "\"}");

        // For the hourglass 1.5 seconds have already passed in its check, so this stops about half
        // a second before the end. The other types stop about two seconds before theirs. Another
        // two seconds take each past its end.
        level.wait(seconds - 2);
        EXPECT_FALSE(button(type).enabled());
        level.wait(2);
        EXPECT_TRUE(button(type).enabled());
        level.tap("powerup_" + key);
        level.wait(seconds + 1);
        // After the second use the count is 0, so the end of the effect must not enable the button
        // again.
        EXPECT_FALSE(button(type).enabled() || button(type).touchable());
        EXPECT_EQ(LevelProxy::instance()->currentLevel()->count(type), 0);
        // The mummy announces only its start, whereas the others send "true" at the start and
        // "false" at the end of each use.
        if (type == PowerUpType::MUMMY) {
            EXPECT_THAT(level.bodies(note), ElementsAre("true", "true"));
        } else {
            EXPECT_THAT(level.bodies(note), ElementsAre("true", "false", "true", "false"));
        }
    }
}

TEST(Hud, OnlyAThrowUsesATorch) {
    Level level{"S . . .", "", "powerups: torch=1 camouflage=1"};
    // A power-up that the level does not grant gets no button.
    EXPECT_FALSE(level.shows("powerup_scarab"));
    EXPECT_GT(placeOf("powerup_camouflage").y, placeOf("powerup_torch").y);

    // The first tap puts a torch in the player's hand and the second puts it away. Neither changes
    // the count; the throw at a cell does.
    level.tap("powerup_torch");
    EXPECT_TRUE(level.player().currentTorch());
    level.tap("powerup_torch");
    EXPECT_FALSE(level.player().currentTorch());
    EXPECT_EQ(button(PowerUpType::TORCHES).count(), 1);

    level.tap("powerup_torch");
    level.wait(0.6);
    level.tapCell({2, 0});
    level.wait(2);
    EXPECT_EQ(std::ranges::count(events(), R"(usePowerUp {"type":"torch"})"), 1);
    level.play().sendNotification(Notification::ENABLE_HUD_BUTTONS, true);
    // Enabling all buttons must not revive one whose count has reached 0.
    EXPECT_FALSE(button(PowerUpType::TORCHES).enabled());
}

TEST(Hud, AWeightTakesTheTorchHandUntilItIsPutDown) {
    Level level{"S w w .", "", "powerups: torch=1"};
    // The walk picks up the weight at column 1 and ends on the second one at column 2. That tile
    // is taken, so the tap there must leave the weight in the player's hands.
    level.walk({{2, 0}});
    EXPECT_FALSE(button(PowerUpType::TORCHES).enabled());
    level.tap("powerup_weight");
    EXPECT_TRUE(level.player().currentWeight()) << "the other weight lies here";

    level.walk({{3, 0}});
    level.tap("powerup_weight");
    // On the empty tile the weight is set down, its button goes, and the torch can be used again.
    EXPECT_TRUE(level.tile(3, 0).extra);
    EXPECT_FALSE(level.shows("powerup_weight"));
    EXPECT_TRUE(button(PowerUpType::TORCHES).enabled());
}

TEST(Hud, TipsPointAtButtons) {
    Level level{"S 1 . 2", "1 tip id=clear; 2 tip id=clear", ALL_POWER_UPS};
    const auto arrows = [] { return playtest::screen::find("arrow_icon").size(); };
    // Three names give two arrows, as the unknown one is skipped. The empty string that follows
    // neither adds an arrow nor removes one.
    HUDMediator::instance()->showMarker("torch,nonsense,time");
    HUDMediator::instance()->showMarker("");
    EXPECT_EQ(arrows(), 2U);
    level.tap("powerup_hourglass");
    EXPECT_EQ(arrows(), 1U);
    // "clear" removes the torch arrow that is left before "mummy" adds its own, so a single arrow
    // remains to be located. Walking onto the tip with id=clear removes that one as well.
    HUDMediator::instance()->showMarker("clear,mummy");
    EXPECT_NEAR(placeOf("arrow_icon").y, placeOf("powerup_smallMummy").y, 1);
    level.walk({{1, 0}});
    EXPECT_EQ(arrows(), 0U);
}

TEST(Hud, AButtonComesToRestAfterOverlappingBounces) {
    Level level{"S .", "", ALL_POWER_UPS};
    HudButton& torch = button(PowerUpType::TORCHES);
    const Rect rest = torch.image()->bounds(nullptr);
    torch.playClickEffect();
    level.wait(0.2);
    // Starts 0.2 seconds into the first bounce. If the second took the half-moved image as its
    // resting state, the button would stay displaced or scaled.
    torch.playClickEffect();
    level.wait(0.6);
    EXPECT_EQ(torch.image()->bounds(nullptr), rest);
    EXPECT_TRUE(torch.touchable());

    // A negative count is treated as 0 and disables the button, unless the count is ignored.
    torch.setCount(-3);
    EXPECT_THAT(texts(torch), ElementsAre("0"));
    EXPECT_FALSE(torch.enabled());
    torch.setIgnoreCount(true);
    torch.setEnabled(true);
    EXPECT_TRUE(torch.enabled());
}

TEST(Hud, AddsAtMostFifteenDraws) {
    Level level{"S w .", "", ALL_POWER_UPS};
    // Standing on a weight adds the weight button to the display, so its draws are counted too.
    level.walk({{1, 0}});
    // With play held, the only change between the two readings is the hidden layer, so their
    // difference is the cost of the display. The lower bound of 0 catches a measurement in which
    // nothing was hidden.
    const Hold hold = level.play().hold(GameModule::Reach::Play);
    level.wait(0.1);
    const int with = gpu::context().stats().draws;
    HUDMediator::instance()->layer()->setVisible(false);
    level.step();
    EXPECT_THAT(with - gpu::context().stats().draws,
                testing::AllOf(testing::Gt(0), testing::Le(15)));
}

TEST(PausePanel, CostsNothingAndHoldsAPowerUp) {
    Level level{"S .", "", ALL_POWER_UPS};
    const int lifes = progression().lifes;
    level.tap("powerup_scarab");
    for (const char* wayOut : {"resume_game", "button_close"}) {
        level.tap("powerup_pause");
        EXPECT_EQ(events().back(), "pauseGame");
        // Music is on at first, so the first round switches it off and the second round switches
        // off the sound.
        level.tap(progression().musicOn ? "options_musicon" : "options_soundon");
        level.wait(5);
        level.tap(wayOut);
        // Tapping the way out is not yet the end of the pause; that comes when the panel has slid
        // away.
        EXPECT_TRUE(Globals::isPaused());
        level.wait(0.7);
        EXPECT_FALSE(Globals::isPaused());
        EXPECT_EQ(events().back(), "resumeGame");
    }
    EXPECT_TRUE(level.player().protectionActive());
    EXPECT_EQ(progression().lifes, lifes);
    // Reads the stored progression back in, which shows that both switches were saved and not
    // merely changed in memory.
    PlayerInfoProxy::instance()->loadProgressionLocal();
    EXPECT_FALSE(progression().musicOn || progression().soundOn);
}

TEST(PausePanel, GivingUpCostsOneLifeHoweverManyFingersDoIt) {
    Level level{"S ."};
    progression().lifes = 2;
    // Two buttons that each open a panel are pressed together, and only one panel may come up.
    tapBoth(level, "powerup_pause", "impressum_button");
    level.wait(1);
    EXPECT_EQ(shown<BasePanel>().size(), 1U);
    tapBoth(level, "replay", "back_to_map");
    level.until("activateModule");
    EXPECT_EQ(level.bodies("activateModule").back(), R"({"module":"MapModule","data":{}})");
    EXPECT_THAT(events(), Contains(R"(replayLevel {"id":"leveltest","level":1})"));
    // Replay charges one life, 2 to 1, and the other finger adds nothing to it.
    EXPECT_EQ(progression().lifes, 1);
    level.awaitModule(ModuleName::MAP);

    level.enterLevelDocument(Level::document("S ."));
    level.tap("powerup_pause");
    level.wait(1);
    // Giving up the last life leaves 0, so replay is not offered and only the way to the map
    // remains.
    EXPECT_FALSE(level.shows("replay")) << "there would be no life left for it";
    tapBoth(level, "back_to_map", "resume_game");
    level.until("activateModule");
    EXPECT_EQ(level.bodies("activateModule").back(), R"("MapModule")");
    EXPECT_EQ(events().back(), "backToMap");
    EXPECT_EQ(progression().lifes, 0);
    EXPECT_EQ(uiLayer().numChildren(), 0);
    EXPECT_FALSE(Globals::isPaused());
}

TEST(PausePanel, TheLevelNeverRunsInTheBackground) {
    Level level{"S ."};
    level.runtime().pointer(runtime::PointerEvent::Phase::Began, placeOf("powerup_pause"));
    level.step();
    // The app goes to the background with a finger still on the pause button. That press must be
    // dropped, not completed on return.
    level.runtime().setActive(false);
    level.wait(2);
    level.runtime().setActive(true);
    EXPECT_THAT(shown<PausePanel>(), IsEmpty());

    level.tap("powerup_pause");
    level.tap("resume_game");
    // The resume tap has started the closing slide. It must not finish in the background, or the
    // level would run there unseen.
    level.runtime().setActive(false);
    level.wait(3);
    EXPECT_TRUE(Globals::isPaused());
    level.runtime().setActive(true);
    level.wait(0.7);  // the panel slides away from where the background stopped it
    EXPECT_FALSE(Globals::isPaused());
    level.tap("powerup_pause");
    EXPECT_THAT(shown<PausePanel>(), Not(IsEmpty()));
}

TEST(InfoPanel, OpensEachPageOnceInThePlayersLanguage) {
    for (const std::string language : {"en", "de"}) {
        auto options = runtime::Options::forTests();
        // The language must be in the options before the level is built, because the level starts
        // with them.
        options.facts = {.language = language};
        Level level{"S .", "", "", options};
        const auto logged = events();
        level.tap("impressum_button");
        // The privacy link is tapped twice but may open one page, so three links are expected from
        // four taps.
        for (const char* link : {"imprint_butt", "privacy_butt", "privacy_butt", "terms_butt"})
            level.tap(link);
        const auto page = [&](const std::string& name) {
            return EndsWith("pages/" + name + "_" + language + ".html");
        };
        EXPECT_THAT(level.runtime().openedLinks(),
                    ElementsAre(page("about"), page("privacy"), page("terms")));

        EXPECT_TRUE(Globals::isPaused());
        level.tap("button_close");
        level.wait(0.7);
        EXPECT_FALSE(Globals::isPaused());
        // Unlike the pause panel, this one pauses the game without logging any event.
        EXPECT_EQ(events(), logged);
    }
}

}  // namespace
