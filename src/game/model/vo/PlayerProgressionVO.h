#pragma once

#include "game/model/vo/PlayerLevelInfoVO.h"
#include "game/model/vo/PowerUpType.h"

#include <set>

namespace game {

class GameDataProxy;

struct PurchaseRecord {
    bool operator==(const PurchaseRecord&) const = default;

    std::string productId;
    int quantity = 0;
    std::string transactionId;
    std::string transactionReceipt;
    std::string signature;
    std::string transactionDate;
};

struct GoldSpending {
    bool operator==(const GoldSpending&) const = default;

    std::string type;  ///< "life", "slot" or the key of a power-up
    int amount = 0;
    std::string date;
};

/// Everything that is kept about the player between runs. The counts that it inherits (`torch`,
/// `count(type)`) are the power-ups in stock.
struct PlayerProgressionVO : PowerUpCounts {
    static constexpr double NO_REFILL = -1;

    static PlayerProgressionVO forNewPlayer(const GameDataProxy& gameData);
    static PlayerProgressionVO fromStored(JsonView stored);
    nlohmann::json exportData() const;

    /// Drops the oldest gold spendings, then the oldest purchases but those of the orders `kept`,
    /// until the export's text takes at most `bytes`.
    void trimToFit(std::size_t bytes, const std::set<std::string>& kept = {});

    bool operator==(const PlayerProgressionVO&) const = default;

    int currentLevelIndex = 0;
    int lifes = 0;  ///< change it through `PlayerInfoProxy::addLife`
    int slots = 0;
    /// The server time, in milliseconds, at which the running refill began. When the server could
    /// not be asked, it is the length of one period instead.
    double lifeRefillStartTime = NO_REFILL;
    double mapSeed = 0;
    bool soundOn = true;
    bool musicOn = true;
    bool nameChanged = false;
    bool friendsInvited = false;
    double gold = 0;
    /// Levels open one after another, so entry n belongs to level n.
    std::vector<PlayerLevelInfoVO> levelInfo;
    std::vector<PurchaseRecord> purchases;
    std::vector<GoldSpending> goldSpendings;
};

}  // namespace game
