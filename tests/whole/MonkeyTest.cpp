/*
 * Lets a seeded monkey play at random while the server goes off and on, frames stall and power-ups
 * are refilled. Each turn of a tour is a stretch of random play, a walk back to the map and a jump
 * to the next place in a fixed cycle; hooks run on each step of the game and check the player's
 * stock. Trouble is thrown as a playtest::Failure, which the test reports with its seed and a
 * screenshot. Further tests check that a dead screen is noticed and that a seed repeats its run.
 */
#include "playtest/Monkey.h"

#include "game/Globals.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/vo/ElementVO.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/Player.h"
#include "game/view/canvas/component/Scene2D.h"
#include "support/OnlineGame.h"
#include "whole/Navigation.h"

#include <gmock/gmock.h>

namespace whole {
namespace {

using namespace game;

// An unset variable gives `otherwise`; text that does not begin with a number makes std::stoi
// throw.
int setting(const char* variable, int otherwise) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : otherwise;
}

/// Sets the monkey down on one screen after another, for it would hardly win a level by itself,
/// while the server comes and goes. After each turn the game must still be usable.
class Tour {
public:
    explicit Tour(int seed) : _game(optionsFor(seed)), _monkey(_game, seed), _chance(seed) {
        _game.onStep.add([this] {
            runServer();
            handOutPowerUps();
            checkStock();
        });
        // About one frame in 500 stalls. The draw comes from the same generator that picks turns,
        // levels and outages, so an added or dropped draw changes the rest of a seed's run.
        _game.frameMilliseconds = [this] {
            return _chance() % 500 == 0 ? STALL_MILLISECONDS : 1000 / runtime::stage().frameRate();
        };
    }

    void play(double minutes) {
        constexpr std::array places{&Tour::inDanger, &Tour::afterAWin,   &Tour::inDanger,
                                    &Tour::onTheMap, &Tour::shortOfTime, &Tour::atTheEnd,
                                    &Tour::inDanger, &Tour::onTheStart,  &Tour::inALevel};
        _game.awaitStartScreen();
        // The clock is read only between turns, so the last turn may run past the limit.
        for (std::size_t turn = 0; runtime::preciseNow() < minutes * 60'000; ++turn) {
            _monkey.play(10 + _chance() % 50);
            findWayBackToMap(_game);
            (this->*places[turn % places.size()])();
        }
    }

    playtest::Game& game() { return _game; }

private:
    static constexpr double STALL_MILLISECONDS = 400;

    static runtime::Options optionsFor(int seed) {
        auto options = smallScreen();
        options.seed = seed;
        // Every other seed plays on the weakest device, at 30 frames a second.
        if (seed % 2 == 0)
            options.refusedProfiles = {gpu::Profile::Extended, gpu::Profile::Baseline};
        return options;
    }

    static int levelCount() { return std::ssize(GameDataProxy::instance()->getLevelIDs()); }

    // Nothing to do: play() has already gone back to the map.
    void onTheMap() {}
    void inALevel() { _game.enterLevel(1 + _chance() % levelCount()); }
    void inDanger() {
        inALevel();
        const auto& tiles = LevelProxy::instance()->currentLevel()->tiles;
        // A pick that does not suit still uses up one of the eight hops. Whether the level is
        // still on is asked each time, as the monkey may have ended it.
        for (int hops = 0; hops < 8 && GameModule::instance()->isPlaying(); ++hops) {
            const ElementVO& tile = *tiles[_chance() % tiles.size()];
            Player& player = *Player::instance();
            if (tile.blocking || tile.type != ElementType::ACTION || !player.enabled() ||
                player.isDead() || Globals::isPaused())
                continue;
            player.setPos(tile.tileX, tile.tileY);
            _monkey.play(3);
        }
    }
    void shortOfTime() {
        inALevel();
        GameModule::instance()->timer()->setTime(15);
    }
    void afterAWin() {
        inALevel();
        winAtOnce(_game);
    }
    void atTheEnd() {
        _game.enterLevel(levelCount());
        winAtOnce(_game);
        _game.tap("next");
    }
    void onTheStart() {
        framework::Core::getInstance()->sendNotification(Notification::ACTIVATE_MODULE,
                                                         ModuleName::MENU);
        _game.awaitStartScreen();
    }

    void runServer() {
        _game.server.time = _serverEpoch + runtime::now();
        // The first change, at 20 s, stops the server; each later one falls due 1 to 61 s after
        // the one before.
        if (runtime::preciseNow() >= _nextOutageChange) {
            (_online = !_online) ? _game.server.start() : _game.server.stop();
            _nextOutageChange += 1000 + _chance() % 60'000;
        }
    }

    void handOutPowerUps() const {
        if (!LevelProxy::instance() || _game.curtainIsUp()) return;
        for (const PowerUpType type : POWER_UP_LIST)
            LevelProxy::instance()->currentLevel()->count(type) = 2;
    }

    void checkStock() const {
        PlayerInfoProxy* player = PlayerInfoProxy::instance();
        if (!player) return;
        const PlayerProgressionVO& now = player->progression();
        const auto isShort = [&](PowerUpType type) { return now.count(type) < 0; };
        // Written as a negated comparison, the gold check would also catch a NaN, which `gold < 0`
        // lets through.
        if (!(now.gold >= 0) || now.lifes < 0 || now.lifes > now.slots ||
            std::ranges::any_of(POWER_UP_LIST, isShort)) {
            throw playtest::Failure("impossible stock: " + _game.state());
        }
    }

    support::OnlineGame _game;
    playtest::Monkey _monkey;
    std::mt19937_64 _chance;
    // Initialised from _game, so it must stay declared after it.
    std::int64_t _serverEpoch = _game.server.time;
    bool _online = true;
    double _nextOutageChange = 20'000;
};

class MonkeyPlay : public testing::TestWithParam<int> {};

TEST_P(MonkeyPlay, BreaksNothing) {
    const int seed = setting("TOMBSTEP_MONKEY_SEED", 0) + GetParam();
    // Counted outside the block, so that the tour and its game are destroyed before the second
    // count.
    const std::size_t objects = Object::liveCount();
    {
        Tour tour{seed};
        // Caught while the tour still lives, as the screenshot needs its game.
        try {
            tour.play(setting("TOMBSTEP_MONKEY_MINUTES", 12));
        } catch (const playtest::Failure& failure) {
            ADD_FAILURE() << "seed " << seed << ", " << runtime::now() / 1000.0
                          << " s: " << failure.what();
            tour.game().shot(testing::TempDir() + fmt::format("monkey-{}.png", seed));
        }
    }
    EXPECT_EQ(Object::liveCount(), objects)
        << "seed " << seed << " left objects that own each other";
}

// One odd and one even seed, so both kinds of device are played; TOMBSTEP_MONKEY_SEED=10 makes
// them 11 and 12.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, testing::Values(1, 2));

TEST(DeadScreen, IsFoundOut) {
    playtest::Game game{smallScreen()};
    game.enterLevel(1);
    Globals::scene2D()->setTouchable(false);
    EXPECT_THAT([&] { findWayBackToMap(game); },
                testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr("dead screen")));
}

std::vector<std::string> notificationsOfATour(int seed) {
    Tour tour{seed};
    tour.play(3);
    std::vector<std::string> lines;
    for (const playtest::Note& note : tour.game().notes())
        lines.push_back(fmt::format("{} {} {}", note.time, note.name, note.body));
    return lines;
}

// Times are part of the lines, so even a shifted notification fails. Seeds 4 and 6 are both even
// and play on the same kind of device, so it is chance that must tell them apart.
TEST(Repeatability, TheSameSeedGivesTheSameNotifications) {
    const auto first = notificationsOfATour(4);
    EXPECT_THAT(notificationsOfATour(4), testing::ContainerEq(first));
    EXPECT_NE(notificationsOfATour(6), first);
}

}  // namespace
}  // namespace whole
