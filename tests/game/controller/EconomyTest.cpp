/*
 * Runs shop, power-up and sound commands on a started game and checks what they send, save and
 * track. Commands go through the fixture's execute(), which empties the recorded notifications
 * first, so a look at notes covers the latest command alone. Gold starts at 300, and the sums in
 * the tests build on that.
 */
#include "game/controller/ApplySoundSettingsCommand.h"
#include "game/controller/BuyLifeCommand.h"
#include "game/controller/BuyPowerUpCommand.h"
#include "game/controller/UsePowerUpCommand.h"
#include "game/model/LevelProxy.h"
#include "game/sound/AreaSoundLoop.h"
#include "game/sound/Sound.h"
#include "ostrelui3d/element/Button.h"
#include "platform/tween/Tween.h"
#include "support/GameServices.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

class EconomyTest : public support::GameServices {
protected:
    void SetUp() override { start(); }

    template <class Command>
    void execute(typename Command::Body body = {}) {
        notes.clear();
        framework::Core::getInstance()->executeCommand<Command>(body);
    }
};

TEST_F(EconomyTest, BuysSlotsAndLives) {
    execute<BuyLifeCommand>({LifeOrder::Type::SLOT, 100});
    EXPECT_THAT(notes, ElementsAre("goldUpdated -100", "lifesUpdated"));
    EXPECT_EQ(saved().slots, 6);
    EXPECT_EQ(saved().lifes, 6);
    EXPECT_EQ(GameDataProxy::instance()->getNextSlotGoldPrice(), 150);

    // Six lives less four leave two, and the one bought makes three. The gold goes 300 - 100 - 20
    // = 180.
    player().addLife(-4);
    execute<BuyLifeCommand>({LifeOrder::Type::LIFE, 20});
    EXPECT_THAT(notes, ElementsAre("lifeRefill", "goldUpdated -20", "lifesUpdated"));
    EXPECT_EQ(saved().lifes, 3);
    EXPECT_EQ(saved().gold, 180);
    // The slot is entry 0, so the life is entry 1.
    const GoldSpending spending = saved().goldSpendings.at(1);
    EXPECT_EQ(spending.type, "life");
    EXPECT_THAT(spending.date, MatchesRegex("[0-9-]{10}T[0-9:]{8}\\.[0-9]{3}Z"));
}

TEST_F(EconomyTest, SpendsTheLevelsOwnPowerUpsBeforeTheStock) {
    execute<BuyPowerUpCommand>({PowerUpType::TORCHES, 30});
    EXPECT_THAT(notes, ElementsAre(testing::StartsWith("powerUpAdded"), "goldUpdated -30"));
    EXPECT_EQ(saved().torch, 1);
    EXPECT_EQ(saved().gold, 270);

    const auto level = make<LevelProxy>(LevelDocument{.settings = {.powerups = {.torch = 2}}});
    // Raised by hand to three: the level's own two and the one in stock. The uses leave 2, 1 and 0
    // here, while the stock holds at 1 until the third takes it. The fourth finds nothing, changes
    // neither count, and is still tracked.
    ++level->currentLevel()->torch;
    for (const auto [usable, stock] : {std::pair{2, 1}, {1, 1}, {0, 0}, {0, 0}}) {
        execute<UsePowerUpCommand>(PowerUpType::TORCHES);
        EXPECT_EQ(level->currentLevel()->torch, usable);
        EXPECT_EQ(player().progression().torch, stock);
    }
    EXPECT_THAT(events(), Contains(R"(buyPowerUp {"type":"torch"})"));
    EXPECT_THAT(events(), Contains(R"(usePowerUp {"type":"torch"})").Times(4));
}

TEST_F(EconomyTest, TheSoundSwitchesAreSeparateAndOutlastTheRun) {
    const auto volumes = [] {
        return std::array{Music::masterVolume(), framework::SoundFX::masterVolume(),
                          AreaSoundLoop::masterVolume(), ostrelui3d::Button::masterVolume()};
    };
    player().progression().musicOn = false;
    execute<ApplySoundSettingsCommand>();
    EXPECT_THAT(volumes(), ElementsAre(0, 1, 1, 1));

    // Counted with the music off; switching it on must end exactly one tween.
    const std::size_t withAmbience = tween::activeCount();
    player().progression().musicOn = true;
    execute<ApplySoundSettingsCommand>();
    EXPECT_EQ(tween::activeCount(), withAmbience - 1) << "the wait for the next drip or gust";
    player().progression().soundOn = false;
    player().save();
    // This start has to read the switches back from the save. Music governs the first volume,
    // sound the other three.
    start();
    EXPECT_THAT(volumes(), ElementsAre(1, 0, 0, 0));
}

}  // namespace
}  // namespace game
