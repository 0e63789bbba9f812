#pragma once

#include "game/RenderFeatures.h"
#include "game/model/JsonView.h"
#include "game/model/Localize.h"
#include "game/model/vo/PowerUpType.h"
#include "game/model/vo/Prototypes.h"
#include "game/sound/SoundTable.h"

namespace game {

template <class T>
using ById = std::map<std::string, T, std::less<>>;

/// The `globals` of the game data. A value that is missing or of the wrong type reads as 0.
struct TuningTree {
    struct Player {
        double maxLifes = 0;
        double refillLifeTime = 0;  ///< minutes
        double moveDuration = 0;
        double moveDurationWeightFac = 0;
        double varnMoveSpeed = 0;
        double varnRotationSteps = 0;
        double varnTileTriggerRadius = 0;
        int gold = 0;  ///< the price of a life
    };
    struct Slots {
        int initialValue = 0;
        int startPrice = 0;
        int priceRaise = 0;
    };
    struct PowerUp {
        int gold = 0;
        int maxValue = 0;
        double duration = 0;
        double cooldown = 0;
    };
    struct Game {
        Player player;
        Slots slots;
        int initialGold = 0;
        int goldBonus3Stars = 0;
        int tellAFriendLifesBonus = 0;
        double gemsGoalFac = 0;
        double maxCamRotate = 0;
        std::array<double, 3> camPos{};  ///< [1] is the camera's height, [2] its z in the rig
        double fogLightHeightFac = 0;
        double tutorialTimePerChar = 0;
        ById<std::string> tutorial;  ///< the entries as JSON text
        std::array<PowerUp, POWER_UP_LIST.size()> powerUps;
    };
    struct Item {
        double valueMin = 0;
        double valueMax = 0;
        double creditsMin = 0;
        double creditsMax = 0;
    };
    struct Scores {
        double factorBaseValue = 0;
        double factor2stars = 0;
        double factor3stars = 0;
        double bonusPointsPerSecond = 0;
        int bonusTimeCount = 0;
        ById<int> bonusTime;
        ById<Item> items;
    };

    Game game;
    Scores scores;
    ById<int> products;  ///< gold, by the store's id with every "." written "_"
    std::vector<RenderPreset> renderFeatures;
    SoundTable sounds;
    std::vector<std::string> mapSettings;  ///< the entries as JSON text
    std::string androidPackageURL;
};

/// The document "boot"; docs/file-formats.md describes it.
struct GameData {
    struct Map {
        std::string name;
        std::string orderId;
        std::vector<std::string> levels;
    };

    /// Throws a FormatError when it has no tuning at all, or a tile of an impossible size.
    static GameData read(JsonView document);

    ById<TilePrototype> tiles;
    ById<ExtraPrototype> extras;
    TuningTree globals;
    std::vector<Map> maps;  ///< by `orderId` as text, so 10 comes before 2
    ById<std::string> levels;
    Localize::Strings strings;
};

}  // namespace game
